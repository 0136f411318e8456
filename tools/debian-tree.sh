#!/usr/bin/env bash
# Runs a command in a minimal tree of another Debian release, with this repository at the same path:
# the tree is made once with debootstrap from the archive this machine uses, with a one-line
# sources.list of its own, and kept in the cache beside the static Qts (tools/qt-cache.sh), under a
# lock and marked complete with a stamp. Its mounts (/proc, /sys, /dev, the repository) end with
# the command.
# Runs as root (through sudo otherwise), for debootstrap, mount and chroot.
# With --build, the repository's build/ is BUILD inside the tree, so that the builds made there
# stand beside this machine's own instead of over them.
# Usage: tools/debian-tree.sh [--build BUILD] SUITE COMMAND [ARGUMENTS...]   (runs in the repository)
set -euo pipefail
[[ $(id -u) -eq 0 ]] || exec sudo "$0" "$@"
usage="usage: debian-tree.sh [--build BUILD] SUITE COMMAND [ARGUMENTS...]"
build=""
if [[ ${1:-} == --build ]]; then
    build=${2:?$usage}
    shift 2
fi
suite=${1:?$usage}
shift
(($# > 0)) || { echo "$usage" >&2; exit 2; }
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/.." && pwd)
"$here/install-deps.sh" debian-tree

cache=${TREMOLANDA_CACHE:-/var/cache/tremolanda}
root=$cache/debian-$suite
# The archive this machine's own release comes from serves the other releases too.
mirror=$("$here/apt-sources.sh" mirror "$("$here/debian-release.sh")")
stamp="$suite $mirror minbase"

tree_made() { [[ -f $root/.complete && $(cat "$root/.complete") == "$stamp" ]]; }
mkdir -p "$cache"
# Shared while in use, so that no other run remakes the tree under this one; alone while making it.
exec 8>"$root.lock"
flock -s 8
if ! tree_made; then
    flock 8
    if ! tree_made; then
        echo "Making a minimal Debian $suite tree in $root (once)" >&2
        rm -rf --one-file-system "$root"
        debootstrap --variant=minbase "$suite" "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
            { tail -30 "$root.debootstrap.log" >&2; exit 1; }
        rm -f "$root.debootstrap.log"
        # Its apt state is the release's alone: debootstrap's one line, and nothing of this machine's.
        [[ $(cat "$root/etc/apt/sources.list") == "deb $mirror $suite main" ]] ||
            { echo "unexpected sources.list in $root" >&2; exit 1; }
        echo "$stamp" >"$root/.complete"
    fi
    flock -s 8
fi

cp -L /etc/resolv.conf "$root/etc/resolv.conf"
mkdir -p "$root$repo"
if [[ -n $build ]]; then
    build=$(realpath -m "$repo/$build")
    mkdir -p "$build" "$repo/build"
fi
# What the command keeps of the caller's environment: CI's flag and the build scripts' settings.
environment=(PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}")
for name in CI WINDOWS_BUILD_DIR WINDOWS_BUILD_JOBS WEB_BUILD_JOBS; do
    if [[ -n ${!name:-} ]]; then
        environment+=("$name=${!name}")
    fi
done
# The mounts live in a mount namespace of the command's own where this machine's root is a mount
# point; inside a chroot, where it is not and no namespace can be made private, they stay in this
# one. Either way they are unmounted when the command ends, each kept a slave of the machine's own,
# so that unmounting them here never unmounts the machine's.
namespace=()
mountpoint -q / && namespace=(unshare --mount --propagation private --)
"${namespace[@]}" /bin/bash -euc '
    root=$1 repo=$2 build=$3 count=$4
    shift 4
    trap "umount -R -l \"\$root\$repo\" \"\$root/dev\" \"\$root/sys\" \"\$root/proc\" 2>/dev/null" EXIT
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --make-rslave "$root/sys"
    mount --rbind /dev "$root/dev"
    mount --make-rslave "$root/dev"
    mount --bind "$repo" "$root$repo"
    mount --make-slave "$root$repo"
    if [[ -n $build ]]; then
        mount --bind "$build" "$root$repo/build"
    fi
    chroot "$root" /usr/bin/env -i "${@:1:count}" /bin/bash -c "cd \"\$0\" && exec \"\$@\"" "$repo" "${@:count+1}"
' debian-tree "$root" "$repo" "$build" "${#environment[@]}" "${environment[@]}" "$@"
