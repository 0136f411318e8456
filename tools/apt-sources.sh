#!/usr/bin/env bash
# Reads a machine's apt sources as apt does: one-line entries in sources.list and
# sources.list.d/*.list, deb822 stanzas in sources.list.d/*.sources, either, both or none.
# Usage: tools/apt-sources.sh sources [ETC_APT]       every enabled binary source, as deb822 stanzas
#        tools/apt-sources.sh mirror SUITE [ETC_APT]  the first archive URI that serves SUITE
# ETC_APT is /etc/apt unless given. A missing file is no error; a mirror that is not found is.
set -euo pipefail
mode=${1:?usage: apt-sources.sh sources [ETC_APT] | mirror SUITE [ETC_APT]}
suite=""
if [[ $mode == mirror ]]; then
    suite=${2:?usage: apt-sources.sh mirror SUITE [ETC_APT]}
    shift
elif [[ $mode != sources ]]; then
    echo "apt-sources.sh: unknown mode '$mode'" >&2
    exit 2
fi
etc=${2:-/etc/apt}

# In apt's own order: sources.list, then the parts folder by name.
files=()
[[ -f $etc/sources.list ]] && files+=("$etc/sources.list")
for file in "$etc"/sources.list.d/*; do
    [[ -f $file && ($file == *.list || $file == *.sources) ]] && files+=("$file")
done

found=""
if ((${#files[@]} > 0)); then
    found=$(awk -v suite="$suite" '
        # A one-line option name as a deb822 field name: arch+ is Architectures-Add, signed-by Signed-By.
        function field_name(option,    base, suffix, parts, count, i, result) {
            base = option; suffix = ""
            if (base ~ /\+$/) { suffix = "-Add"; base = substr(base, 1, length(base) - 1) }
            else if (base ~ /-$/) { suffix = "-Remove"; base = substr(base, 1, length(base) - 1) }
            if (base == "arch") return "Architectures" suffix
            if (base == "lang") return "Languages" suffix
            if (base == "target") return "Targets" suffix
            count = split(base, parts, "-"); result = ""
            for (i = 1; i <= count; i++)
                result = result (i > 1 ? "-" : "") toupper(substr(parts[i], 1, 1)) substr(parts[i], 2)
            return result suffix
        }
        function has_word(list, word,    words, count, i) {
            count = split(list, words, /[ \t\n]+/)
            for (i = 1; i <= count; i++) if (words[i] == word) return 1
            return 0
        }
        function first_word(list,    words) {
            sub(/^[ \t\n]+/, "", list)
            split(list, words, /[ \t\n]+/)
            return words[1]
        }
        function emit(uris, suites, body) {
            if (suite != "") {
                if (!found && has_word(suites, suite)) { print first_word(uris); found = 1; exit }
                return
            }
            # A value that starts on the next line takes no blank after its colon.
            printf "Types: deb\nURIs:%s%s\nSuites:%s%s\n%s\n", uris ~ /^\n/ ? "" : " ", uris,
                suites ~ /^\n/ ? "" : " ", suites, body
        }

        # One-line entries: deb [options] URI SUITE [COMPONENT...], "#" starting a comment.
        function one_line(    line, bracket, count, words, i, uri, suite_name, body, pair, option, setting, components) {
            line = $0
            sub(/#.*/, "", line)
            if (line !~ /^[ \t]*deb[ \t]/) return
            sub(/^[ \t]*deb[ \t]+/, "", line)
            body = ""
            if (substr(line, 1, 1) == "[") {
                bracket = index(line, "]")
                if (bracket == 0) return
                count = split(substr(line, 2, bracket - 2), words, /[ \t]+/)
                for (i = 1; i <= count; i++) {
                    if (words[i] == "") continue
                    pair = index(words[i], "=")
                    option = field_name(substr(words[i], 1, pair - 1))
                    setting = substr(words[i], pair + 1)
                    if (option ~ /^(Architectures|Languages|Targets)/) gsub(/,/, " ", setting)
                    body = body option ": " setting "\n"
                }
                line = substr(line, bracket + 1)
            }
            # A disc in the drive, as the installer leaves it without a network mirror, is no archive.
            if (line ~ /^[ \t]*cdrom:/) return
            count = split(line, words, /[ \t]+/)
            uri = ""; suite_name = ""; components = ""
            for (i = 1; i <= count; i++) {
                if (words[i] == "") continue
                if (uri == "") uri = words[i]
                else if (suite_name == "") suite_name = words[i]
                else components = components (components == "" ? "" : " ") words[i]
            }
            if (components != "") body = "Components: " components "\n" body
            if (suite_name != "") emit(uri, suite_name, body)
        }

        # A boolean as apt reads one, in any case: a whole number 0 (0, 00, 0x0, -0) or one of its
        # five words for false turns the source off; any other value, none included, leaves it on.
        function turned_off(setting) {
            setting = tolower(setting)
            return setting ~ /^[+-]?0(x?0+)?$/ || setting ~ /^(no|false|without|off|disable)$/
        }

        # deb822 stanzas: fields with continuation lines, "#" lines skipped, a blank line between.
        function stanza_end(    body, i) {
            if (fields > 0 && has_word(value["types"], "deb") && !turned_off(value["enabled"])) {
                body = ""
                for (i = 1; i <= fields; i++)
                    if (key[i] !~ /^(types|uris|suites|enabled)$/) body = body name[i] ":" value[key[i]] "\n"
                emit(value["uris"], value["suites"], body)
            }
            for (i = 1; i <= fields; i++) delete value[key[i]]
            fields = 0
        }
        function deb822(    colon) {
            if ($0 ~ /^#/) return
            if ($0 ~ /^[ \t]*$/) { stanza_end(); return }
            if ($0 ~ /^[ \t]/ && fields > 0) { value[key[fields]] = value[key[fields]] "\n" $0; return }
            colon = index($0, ":")
            if (colon == 0) return
            fields++
            name[fields] = substr($0, 1, colon - 1)
            key[fields] = tolower(name[fields])
            value[key[fields]] = substr($0, colon + 1)
            if (key[fields] ~ /^(types|uris|suites|enabled)$/) {
                sub(/^[ \t]+/, "", value[key[fields]]); sub(/[ \t]+$/, "", value[key[fields]])
            }
        }

        FNR == 1 { stanza_end() }
        FILENAME ~ /\.sources$/ { deb822(); next }
        { one_line() }
        END { stanza_end() }
    ' "${files[@]}")
fi

if [[ -n $suite && -z $found ]]; then
    echo "no $suite source in $etc: neither sources.list, sources.list.d/*.list nor *.sources names one" >&2
    exit 1
fi
[[ -z $found ]] || printf '%s\n' "$found"
