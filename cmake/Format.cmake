# The tree follows its .clang-format: `cmake --build <build> --target format` rewrites every C++
# file by it, and the test suite's sources_formatted fails on any file that does not.
# One formatter on every machine: another version breaks some lines differently. Version 19 is
# packaged for Debian 12 and Debian 13 alike.
find_program(TREMOLANDA_CLANG_FORMAT NAMES clang-format-19)

add_custom_target(format
  COMMAND ${CMAKE_COMMAND}
    -D CLANG_FORMAT=${TREMOLANDA_CLANG_FORMAT}
    -D SOURCE_DIR=${PROJECT_SOURCE_DIR}
    -D MODE=fix
    -P ${CMAKE_CURRENT_LIST_DIR}/clang_format.cmake
  COMMENT "Formatting the C++ files by .clang-format"
  VERBATIM)
