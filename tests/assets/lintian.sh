#!/usr/bin/env bash
# Lints the packages that tools/build-deb.sh left in DIR, with every tag shown; any error, warning
# or info tag fails. An override belongs in debian/tremolanda.lintian-overrides, under a comment
# that gives its reason.
# Usage: lintian.sh DIR
set -euo pipefail
changes=("$1"/*.changes)
[[ ${#changes[@]} -eq 1 && -f ${changes[0]} ]] || { echo "expected one .changes file in $1" >&2; exit 1; }
lintian --pedantic --display-info --display-experimental --show-overrides --fail-on error,warning,info \
    "${changes[0]}"
