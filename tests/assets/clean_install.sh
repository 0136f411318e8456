#!/usr/bin/env bash
# Installs the package with apt into a fresh minimal tree of this machine's Debian release, starts the program as its
# menu entry says under Xvfb, then removes it with apt and checks that nothing of it is left.
# Runs as root (through sudo otherwise), for debootstrap and chroot; the tree takes the machine's
# apt sources, and is removed again at the end.
# Usage: clean_install.sh ROOT DEB_DIR
set -euo pipefail
[[ $(id -u) -eq 0 ]] || exec sudo "$0" "$@"
root=$(realpath -m "$1")
debs=$(realpath "$2")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$here/../../tools/install-deps.sh" clean-install

packages=("$debs"/tremolanda_*.deb)
[[ ${#packages[@]} -eq 1 && -f ${packages[0]} ]] || { echo "expected one tremolanda_*.deb in $debs" >&2; exit 1; }

# This machine's release, and the Debian archive it uses, in whichever layout its apt sources are written.
apt_sources=$here/../../tools/apt-sources.sh
suite=$("$here/../../tools/debian-release.sh")
mirror=$("$apt_sources" mirror "$suite")

in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }
# Its X server and scratch folder come from the session helper; the tree goes with them. Not a
# skip where the session cannot be had: the package test is for a machine that has it.
session_skips=false
source "$here/../../tools/session.sh"
remove_tree() { rm -rf --one-file-system "$root"; }
session_cleanup=remove_tree
session_begin

rm -rf --one-file-system "$root"
mkdir -p "$(dirname "$root")"
debootstrap --variant=minbase "$suite" "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
    { cat "$root.debootstrap.log" >&2; exit 1; }
rm -f "$root.debootstrap.log"
rm -f "$root"/etc/apt/sources.list "$root"/etc/apt/sources.list.d/*
"$apt_sources" sources >"$root/etc/apt/sources.list.d/machine.sources"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
in_root apt-get update -qq

# Every path of the tree outside the scratch and cache folders.
snapshot() {
    in_root find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /tmp -o -path /var/cache/apt \
        -o -path /var/lib/apt/lists -o -path /var/log \) -prune -o -print | sort
}
cp "${packages[0]}" "$root/tmp/"
package=/tmp/$(basename "${packages[0]}")

echo "== apt install $package"
in_root apt-get install -y --no-install-recommends "$package" >"$root/tmp/install.log" 2>&1 ||
    { cat "$root/tmp/install.log" >&2; exit 1; }
grep -E '^[0-9]+ upgraded' "$root/tmp/install.log"
in_root dpkg -L tremolanda | sort >"$root/tmp/tremolanda.files"

# The menu entry's command, as a desktop would run it, on an Xvfb display of its own.
entry=$(grep -l '^Exec=' "$root"/usr/share/applications/*.desktop | head -1)
exec_line=$(sed -n 's/^Exec=//p' "$entry")
echo "== the menu entry $(basename "$entry") runs: $exec_line"
start_xvfb
display=$DISPLAY
chroot "$root" env -i PATH=/usr/bin:/bin HOME=/root LANG=C.UTF-8 DISPLAY="$display" sh -c "exec $exec_line" &
program=$!
shown=""
# Until the window opens or the program ends: a loaded machine's start-up is bench/'s to time.
until [[ -n $shown ]]; do
    # With no window manager on the display, any window that names its class is the program's.
    shown=$(xwininfo -display "$display" -root -tree 2>/dev/null | grep -E '": \("' || true)
    [[ -n $shown ]] && break
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
done
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
[[ -n $shown ]] || { echo "the program did not open its window" >&2; exit 1; }
echo "$shown"

# Once removed, no file of the package is left, nor any path that names it, nor a dpkg record.
after=$root/tmp/tree-after
echo "== apt remove tremolanda"
in_root apt-get remove -y tremolanda 2>&1 | grep -E '^(Removing|[0-9]+ upgraded)'
snapshot >"$after"
status=$(in_root dpkg-query -W -f='${db:Status-Abbrev}' tremolanda 2>/dev/null || true)
left=$(comm -12 <(grep -v '^/\.$' "$root/tmp/tremolanda.files") "$after" |
    while read -r path; do [[ -d $root$path ]] || echo "$path"; done)
named=$(grep -i tremolanda "$after" || true)
if [[ -n $left || -n $named || ($status != "" && $status != "un ") ]]; then
    echo "left behind after apt remove (dpkg status '$status'):" >&2
    printf '%s\n' "$left" "$named" >&2
    exit 1
fi
echo "== removed: $(wc -l <"$root/tmp/tremolanda.files") paths of the package, none left; dpkg status '${status:-none}'"
