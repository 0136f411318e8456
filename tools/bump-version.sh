#!/usr/bin/env bash
# Adds a release at the top of debian/changelog, where the version, the date and the release notes
# live: signed by the team as cmake/Identity.cmake names it, dated now, and for the Debian release
# the entry before it names (bookworm): each entry is a release, never dch's UNRELEASED. Asks
# nothing. Installs dch (devscripts, tools/packages-release.txt) when it is missing.
# Usage: tools/bump-version.sh VERSION NOTE [NOTE...]    e.g. tools/bump-version.sh 1.1.0 "Larger captions."
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
if [[ $# -lt 2 || ! $1 =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]]; then
    echo "usage: tools/bump-version.sh VERSION NOTE [NOTE...]   (VERSION as 1.1.0, one NOTE per change)" >&2
    exit 2
fi
version=$1
shift
current=$(sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p' debian/changelog)
if ! dpkg --compare-versions "$version" gt "$current"; then
    echo "tools/bump-version.sh: $version is not later than the current version, $current" >&2
    exit 2
fi
tools/install-deps.sh release

mapfile -t identity < <(cmake -P tools/identity.cmake)
distribution=$(sed -n '1s/^[^ ]* ([^)]*) \([^;]*\);.*/\1/p' debian/changelog)
export DEBFULLNAME=${identity[0]} DEBEMAIL=${identity[1]}
# --no-conf: no ~/.devscripts of the caller's changes what is written.
dch --no-conf --changelog debian/changelog --newversion "$version" --distribution "$distribution" \
    --force-distribution --urgency medium "$1"
shift
for note in "$@"; do
    dch --no-conf --changelog debian/changelog --append "$note"
done
sed -n '1,/^ -- /p' debian/changelog
