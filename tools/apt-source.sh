#!/usr/bin/env bash
# Fetches and unpacks one Debian source package through an apt state of its own, so that the
# machine's package lists stay as they are. The archive is the one the machine's apt already uses.
# Usage: tools/apt-source.sh PACKAGE=VERSION DEST_DIR
set -euo pipefail
wanted=$1 dest=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
state=$(mktemp -d)
trap 'rm -rf "$state"' EXIT
mkdir -p "$state/parts" "$state/lists/partial" "$state/cache/archives/partial"

# The machine's binary sources, whichever their layout, turned into source sources.
"$here/apt-sources.sh" sources | sed 's/^Types: deb$/Types: deb-src/' >"$state/parts/machine.sources"
[[ -s $state/parts/machine.sources ]] || { echo "no binary apt source in /etc/apt to take sources from" >&2; exit 1; }
: >"$state/sources.list"

apt=(apt-get -q -o Dir::Etc::SourceParts="$state/parts" -o Dir::Etc::SourceList="$state/sources.list"
    -o Dir::State::Lists="$state/lists" -o Dir::Cache="$state/cache" -o Debug::NoLocking=1)
# apt's download sandbox user cannot enter this private folder; root downloads as itself.
[[ $(id -u) -eq 0 ]] && apt+=(-o APT::Sandbox::User=root)
"${apt[@]}" update >/dev/null
mkdir -p "$dest"
(cd "$state" && "${apt[@]}" source --download-only "$wanted" >/dev/null)
dsc=$(ls "$state"/*.dsc)
dpkg-source --no-check -x "$dsc" "$dest/source" >/dev/null
