# Sourced by the scripts that build a static Qt from Debian's own source of the installed
# qt6-base-dev, so that the machine's moc, rcc and uic match it exactly: the version, the cache
# outside the tree that keeps each build, and the build itself, made once under a lock and marked
# complete with the stamp of what it was made from.
qt_tools=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
if [[ $(id -u) -eq 0 ]]; then
    qt_cache=${TREMOLANDA_CACHE:-/var/cache/tremolanda}
else
    qt_cache=${TREMOLANDA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tremolanda}
fi

# Whether the build in PREFIX was made from STAMP.
qt_cached() { [[ -f "$1/.complete" && $(cat "$1/.complete") == "$2" ]]; }

# qt_build TARGET PREFIX STAMP PREPARE [CMAKE_ARGS...]: builds and installs Qt into PREFIX unless a
# build of STAMP is there, or another run finishes one while this one waits for the lock. PREPARE
# is called with PREFIX before configuring, for what the target's toolchain needs beside the build.
qt_build() {
    local target=$1 prefix=$2 stamp=$3 prepare=$4
    shift 4
    mkdir -p "$qt_cache"
    exec 9>"$prefix.lock"
    flock 9
    qt_cached "$prefix" "$stamp" && return 0
    local jobs
    jobs=$(nproc)
    ((jobs > 8)) && jobs=8
    qt_work=$prefix.work
    rm -rf "$prefix" "$qt_work"
    mkdir -p "$qt_work" "$prefix"
    trap 'rm -rf "$qt_work"' EXIT
    {
        echo "Building static Qt $qt_version for $target into $prefix (once; $jobs jobs)"
        "$qt_tools/apt-source.sh" "qt6-base=$qt_version" "$qt_work"
        "$prepare" "$prefix"
        cmake -S "$qt_work/source" -B "$qt_work/build" -G Ninja -Wno-dev \
            -DCMAKE_INSTALL_PREFIX="$prefix" "$@" >"$qt_work/configure.log" ||
            { tail -50 "$qt_work/configure.log"; return 1; }
        cmake --build "$qt_work/build" --parallel "$jobs" >"$qt_work/build.log" ||
            { grep -B5 -A20 -m3 'FAILED\|error:' "$qt_work/build.log" | head -80; return 1; }
        cmake --install "$qt_work/build" >/dev/null
        cp "$qt_work/configure.log" "$prefix/configure.log"
        echo "$stamp" >"$prefix/.complete"
    } >&2
}
