#!/usr/bin/env bash
# Reads one fixture folder's apt sources with tools/apt-sources.sh and checks what it prints
# against the folder's expected.txt, then that apt itself reads the same binary sources from the
# printed stanzas as from the fixture.
# Usage: apt_sources.sh FIXTURE_DIR
set -euo pipefail
fixture=$(realpath "$1")
helper=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../tools" && pwd)/apt-sources.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Relative to the fixture, so that the error message names no path of this machine.
cd "$fixture"
{
    echo "== sources"
    "$helper" sources apt
    echo "== mirror bookworm"
    status=0
    "$helper" mirror bookworm apt 2>&1 || status=$?
    echo "== exit $status"
} >"$work/printed"
diff -u expected.txt "$work/printed"

# The targets apt would fetch for binary packages from an archive (a disc is none): which archive,
# suite, component, architecture.
apt_reads() {
    mkdir -p "$work/lists"
    apt-get -o Dir::Etc="$1" -o Dir::Etc::SourceList=sources.list -o Dir::Etc::SourceParts=sources.list.d \
        -o Dir::State::Lists="$work/lists" indextargets --no-release-info \
        --format '$(TARGET_OF) $(SITE) $(RELEASE) $(COMPONENT) $(ARCHITECTURE) $(IDENTIFIER)' \
        2>>"$work/apt.err" | grep '^deb ' | grep -v ' cdrom:' | sort -u || true
}
mkdir -p "$work/printed-etc/sources.list.d"
"$helper" sources apt >"$work/printed-etc/sources.list.d/machine.sources"
apt_reads "$fixture/apt" >"$work/from-fixture"
apt_reads "$work/printed-etc" >"$work/from-printed"
if ! diff -u "$work/from-fixture" "$work/from-printed"; then
    echo "apt reads other sources from the printed stanzas than from the fixture; apt said:" >&2
    cat "$work/apt.err" >&2
    exit 1
fi
echo "apt reads the same $(wc -l <"$work/from-fixture") binary index targets from both"
