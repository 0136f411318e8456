# Who and what the program is, in one place, and its version, read from debian/changelog: a release
# is one new entry at the top of that file (tools/bump-version.sh 1.1.0 "note"), and everything
# else follows from it.
# Included before project(), so every folder sees these variables.

set(TREMOLANDA_PRODUCT_NAME "Tremolanda")
# The version record's CompanyName, and only that.
set(TREMOLANDA_COMPANY_NAME "XXX")
# The version record's InternalName; its OriginalFilename is this name with ".exe".
set(TREMOLANDA_INTERNAL_NAME "TremoLanda")
# The team that makes and publishes the program, with its role address. The project has no domain
# of its own yet, so the address, like the application id, sits under example.org. The same
# maintainer line stands in debian/control and debian/changelog, and a test keeps them equal.
set(TREMOLANDA_PUBLISHER "Tremolanda team")
set(TREMOLANDA_TEAM_EMAIL "team@tremolanda.example.org")
set(TREMOLANDA_MAINTAINER "${TREMOLANDA_PUBLISHER} <${TREMOLANDA_TEAM_EMAIL}>")
# The team's id in the AppStream metadata: its address's domain, reversed.
set(TREMOLANDA_DEVELOPER_ID "org.example.tremolanda")
# Reverse-DNS name of the desktop entry, the AppStream component and Qt's desktop file name.
set(TREMOLANDA_APP_ID "org.example.tremolanda")

set(TREMOLANDA_CHANGELOG "${CMAKE_CURRENT_LIST_DIR}/../debian/changelog")
cmake_path(NORMAL_PATH TREMOLANDA_CHANGELOG)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${TREMOLANDA_CHANGELOG}")

# Reads the changelog's entries, newest first, into
#   TREMOLANDA_VERSION        1.0.0, the top entry's version
#   TREMOLANDA_RELEASE_DATE   2026-12-22, the top entry's date
#   TREMOLANDA_RELEASES_XML   the AppStream <release> elements of every entry, with their notes
function(_tremolanda_read_changelog)
  file(READ "${TREMOLANDA_CHANGELOG}" text)
  # Escaped for XML, with ";" and brackets as character references, so that no line splits or
  # joins as a CMake list; the references' own ";" is put in after the split.
  string(ASCII 1 semicolon)
  string(REPLACE "&" "&amp${semicolon}" text "${text}")
  string(REPLACE "<" "&lt${semicolon}" text "${text}")
  string(REPLACE ">" "&gt${semicolon}" text "${text}")
  string(REPLACE ";" "&#59${semicolon}" text "${text}")
  string(REPLACE "[" "&#91${semicolon}" text "${text}")
  string(REPLACE "]" "&#93${semicolon}" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")

  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  set(version "")
  set(notes "")
  set(xml "")
  set(top_version "")
  set(top_date "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^tremolanda \\(([0-9]+\\.[0-9]+\\.[0-9]+)\\) ")
      set(version "${CMAKE_MATCH_1}")
      set(notes "")
    elseif(line MATCHES "^[^ ]")
      message(FATAL_ERROR "${TREMOLANDA_CHANGELOG}: not a version this build understands: ${line}")
    elseif(line MATCHES "^  \\* (.*)$")
      list(APPEND notes "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^    +(.*)$" AND notes)
      list(POP_BACK notes last)
      list(APPEND notes "${last} ${CMAKE_MATCH_1}")
    elseif(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
      list(FIND months "${CMAKE_MATCH_2}" month)
      math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
      string(LENGTH "${month}" digits)
      if(digits EQUAL 1)
        set(month "0${month}")
      endif()
      set(day "${CMAKE_MATCH_1}")
      string(LENGTH "${day}" digits)
      if(digits EQUAL 1)
        set(day "0${day}")
      endif()
      set(date "${CMAKE_MATCH_3}-${month}-${day}")
      if(top_version STREQUAL "")
        set(top_version "${version}")
        set(top_date "${date}")
      endif()
      string(APPEND xml "    <release version=\"${version}\" date=\"${date}\">\n"
                        "      <description>\n        <ul>\n")
      foreach(note IN LISTS notes)
        string(APPEND xml "          <li>${note}</li>\n")
      endforeach()
      string(APPEND xml "        </ul>\n      </description>\n    </release>\n")
    endif()
  endforeach()
  if(top_version STREQUAL "")
    message(FATAL_ERROR "${TREMOLANDA_CHANGELOG} holds no complete entry")
  endif()
  set(TREMOLANDA_VERSION "${top_version}" PARENT_SCOPE)
  set(TREMOLANDA_RELEASE_DATE "${top_date}" PARENT_SCOPE)
  string(REPLACE "${semicolon}" ";" xml "${xml}")
  set(TREMOLANDA_RELEASES_XML "${xml}" PARENT_SCOPE)
endfunction()
_tremolanda_read_changelog()

# The version record's forms of it: four numbers, and the text with the minor number in two digits
# (1.0.0 as "1.00").
string(REPLACE "." ";" _tremolanda_parts "${TREMOLANDA_VERSION}")
list(GET _tremolanda_parts 0 _tremolanda_major)
list(GET _tremolanda_parts 1 _tremolanda_minor)
list(GET _tremolanda_parts 2 _tremolanda_patch)
set(TREMOLANDA_VERSION_COMMAS "${_tremolanda_major},${_tremolanda_minor},${_tremolanda_patch},0")
if(_tremolanda_minor LESS 10)
  set(TREMOLANDA_VERSION_TEXT "${_tremolanda_major}.0${_tremolanda_minor}")
else()
  set(TREMOLANDA_VERSION_TEXT "${_tremolanda_major}.${_tremolanda_minor}")
endif()
