#!/usr/bin/env bash
# Validates the AppStream metadata with the machine's appstreamcli, pedantic hints shown: an error or
# a warning fails. The program has no web site, so the metadata names no homepage; AppStream 1.0
# warns of that (url-homepage-missing), and here the warning is told as an info instead. AppStream
# 0.16 has no such check, and refuses to override a check it does not know.
# Usage: metainfo_valid.sh METAINFO_FILE
set -euo pipefail
command -v appstreamcli >/dev/null || { echo "appstreamcli is missing: install appstream" >&2; exit 1; }
version=$(appstreamcli --version | sed -n 's/^AppStream version: //p')
overrides=()
if dpkg --compare-versions "$version" ge 1.0; then
    overrides+=(--override=url-homepage-missing=info)
fi
appstreamcli validate --pedantic --no-net "${overrides[@]}" "$1"
