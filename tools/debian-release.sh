#!/usr/bin/env bash
# Prints the codename of this machine's Debian release (bookworm, trixie), as /etc/os-release names it.
# Usage: tools/debian-release.sh [OS_RELEASE]
set -euo pipefail
file=${1:-/etc/os-release}
codename=$(. "$file" && echo "${VERSION_CODENAME:-}")
[[ -n $codename ]] || { echo "$file names no VERSION_CODENAME" >&2; exit 1; }
echo "$codename"
