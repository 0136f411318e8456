#!/usr/bin/env bash
# tools/debian-release.sh reads each fixture's /etc/os-release as expected: the codename, or a
# failure that names the file. Usage: debian_release.sh FIXTURE_DIR
set -uo pipefail
fixtures=$1
helper=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../tools" && pwd)/debian-release.sh
# fixture | what the helper prints | its exit status
rows=(
    "debian-12|bookworm|0"
    "debian-13|trixie|0"
    "no-codename|os-release names no VERSION_CODENAME|1"
)
failures=0
for row in "${rows[@]}"; do
    IFS='|' read -r fixture expected expected_status <<<"$row"
    printed=$(cd "$fixtures" && "$helper" "$fixture" 2>&1)
    status=$?
    printed=${printed//$fixture/os-release}
    if [[ $printed != "$expected" || $status != "$expected_status" ]]; then
        echo "FAIL: $fixture: printed '$printed' (exit $status), expected '$expected' (exit $expected_status)"
        failures=$((failures + 1))
    else
        echo "PASS: $fixture: $expected"
    fi
done
((failures == 0))
