# Sourced by the web build's scripts: how Debian's emscripten is run on this machine.
# emcc's tools find Debian's acorn only through NODE_PATH when Node.js is not Debian's own, and run
# on Debian's Python even where another python3 comes first.
export NODE_PATH=/usr/share/nodejs:/usr/lib/nodejs${NODE_PATH:+:$NODE_PATH}
export EMSDK_PYTHON=/usr/bin/python3
# Node.js 20's fetch() takes the loader's .wasm for a URL and fails on a file path.
node_flags=()
# Read whole: grep -q would stop reading early, and under pipefail node's broken pipe would drop the flag.
[[ $(node --help) == *--no-experimental-fetch* ]] && node_flags=(--no-experimental-fetch)
emscripten_toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
