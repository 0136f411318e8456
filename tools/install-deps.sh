#!/usr/bin/env bash
# Installs, from Debian's archive, whichever of the named package sets is not yet installed; with
# --check, installs nothing and fails, naming them, if any is missing.
# Usage: tools/install-deps.sh [--check] run|test ...
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
check=false
if [[ ${1:-} == --check ]]; then
    check=true
    shift
fi

wanted=()
for set in "$@"; do
    while read -r package _; do
        [[ -z "$package" || "$package" == \#* ]] && continue
        wanted+=("$package")
    done <"$here/packages-$set.txt"
done

missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0
if $check; then
    echo "Missing: ${missing[*]}" >&2
    exit 1
fi

sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
echo "Installing: ${missing[*]}"
# A machine just started may be updating itself: wait for apt's lock rather than fail.
apt=(apt-get -o DPkg::Lock::Timeout=600)
"${sudo[@]}" "${apt[@]}" update -qq
# Through env, since sudo drops the caller's variables.
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
