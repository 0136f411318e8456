#!/usr/bin/env bash
# Runs a command on Debian 12: on this machine if it runs Debian 12, in a cached tree of Debian 12
# otherwise (tools/debian-tree.sh). The Windows program, its MSI and the page are built and tested
# there whatever the machine runs, so that they are the same from every machine: their static Qts
# come from Debian 12's Qt 6.4 with its mingw-w64 and emscripten, and they are tested under its
# Wine and Chromium. With --here it runs nothing and says whether this machine runs Debian 12.
# Usage: tools/on-debian-12.sh COMMAND [ARGUMENTS...] | --here
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
release=bookworm
if [[ ${1:-} == --here ]]; then
    [[ $("$here/debian-release.sh") == "$release" ]]
elif [[ $("$here/debian-release.sh") == "$release" ]]; then
    exec "$@"
else
    exec "$here/debian-tree.sh" "$release" "$@"
fi
