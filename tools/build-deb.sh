#!/usr/bin/env bash
# Builds the Debian packages (tremolanda and its debug symbols) with dpkg-buildpackage, in a copy
# of the source tree so that nothing is written beside the clone, and leaves them in OUT.
# Usage: tools/build-deb.sh [OUT]    (OUT defaults to build/deb)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
tools/install-deps.sh run package
out=$(realpath -m "${1:-build/deb}")

rm -rf "$out"
mkdir -p "$out/source"
tar --exclude=./build --exclude=./.git --exclude=./.cache --exclude='./obj-*' -cf - . |
    tar -xf - -C "$out/source"
cd "$out/source"
# The suite runs in ./test.sh; the package build only builds and installs, on every core unless
# DEB_BUILD_OPTIONS names its own parallel=.
options=${DEB_BUILD_OPTIONS:-}
[[ $options == *parallel=* ]] || options+=" parallel=$(nproc)"
DEB_BUILD_OPTIONS="nocheck $options" dpkg-buildpackage -us -uc -b
cd "$out"
rm -rf source
ls "$out"/*.deb
