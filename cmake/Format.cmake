# The tree follows its .clang-format: `cmake --build <build> --target format` rewrites every C++
# file by it, and the test suite's sources_formatted fails on any file that does not.
# Debian 12's formatter; another version may break lines differently.
find_program(TREMOLANDA_CLANG_FORMAT NAMES clang-format-14 clang-format)

add_custom_target(format
  COMMAND ${CMAKE_COMMAND}
    -D CLANG_FORMAT=${TREMOLANDA_CLANG_FORMAT}
    -D SOURCE_DIR=${PROJECT_SOURCE_DIR}
    -D MODE=fix
    -P ${CMAKE_CURRENT_LIST_DIR}/clang_format.cmake
  COMMENT "Formatting the C++ files by .clang-format"
  VERBATIM)
