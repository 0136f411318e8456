# Runs clang-format over the tree's C++ files: MODE=fix rewrites them, MODE=check fails, naming
# each file, when any of them is not as the formatter would write it.
# Usage: cmake -D CLANG_FORMAT=... -D SOURCE_DIR=... -D MODE=fix|check -P clang_format.cmake
if(NOT CLANG_FORMAT)
  message(FATAL_ERROR "clang-format is missing: install clang-format-19 (tools/packages-test.txt)")
endif()

# The files git tracks and the new ones it does not ignore; a tree without git, every C++ file
# outside the build folders.
find_package(Git QUIET)
set(files "")
if(GIT_FOUND AND EXISTS "${SOURCE_DIR}/.git")
  execute_process(
    COMMAND "${GIT_EXECUTABLE}" ls-files --cached --others --exclude-standard -- "*.cpp" "*.h"
    WORKING_DIRECTORY "${SOURCE_DIR}"
    OUTPUT_VARIABLE listed
    RESULT_VARIABLE git_result
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT git_result EQUAL 0)
    message(FATAL_ERROR "git ls-files failed in ${SOURCE_DIR}")
  endif()
  string(REPLACE "\n" ";" listed "${listed}")
  foreach(file IN LISTS listed)
    # A file deleted in the working tree but not yet in the index is no longer there to format.
    if(EXISTS "${SOURCE_DIR}/${file}")
      list(APPEND files "${SOURCE_DIR}/${file}")
    endif()
  endforeach()
else()
  file(GLOB_RECURSE files LIST_DIRECTORIES false "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.h")
  list(FILTER files EXCLUDE REGEX "^${SOURCE_DIR}/build")
endif()
list(LENGTH files count)
if(count EQUAL 0)
  message(FATAL_ERROR "no C++ files found under ${SOURCE_DIR}")
endif()

if(MODE STREQUAL "fix")
  execute_process(COMMAND "${CLANG_FORMAT}" -i ${files} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "clang-format failed")
  endif()
  message(STATUS "formatted ${count} files")
elseif(MODE STREQUAL "check")
  # One run over all files; each place it would change is reported as "<file>:<line>:<col>: error".
  execute_process(COMMAND "${CLANG_FORMAT}" --dry-run -Werror ${files}
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE report)
  set(unformatted "")
  if(NOT result EQUAL 0)
    string(REGEX MATCHALL "[^\n]+:[0-9]+:[0-9]+: error" places "${report}")
    foreach(place IN LISTS places)
      string(REGEX REPLACE ":[0-9]+:[0-9]+: error$" "" file "${place}")
      file(RELATIVE_PATH name "${SOURCE_DIR}" "${file}")
      list(APPEND unformatted "${name}")
    endforeach()
    list(REMOVE_DUPLICATES unformatted)
    if(NOT unformatted)
      message(FATAL_ERROR "clang-format failed:\n${report}")
    endif()
  endif()
  if(unformatted)
    list(JOIN unformatted "\n  " shown)
    message(FATAL_ERROR "not formatted by .clang-format (run: cmake --build <build> --target format):\n  ${shown}")
  endif()
  message(STATUS "all ${count} files formatted")
else()
  message(FATAL_ERROR "MODE must be fix or check, not '${MODE}'")
endif()
