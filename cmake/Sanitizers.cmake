# AddressSanitizer and UndefinedBehaviorSanitizer for every target, and the run-time settings
# that CTest hands to the tests of such a build.

option(TREMOLANDA_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(TREMOLANDA_TEST_ENVIRONMENT "")
if(TREMOLANDA_SANITIZE)
  # -O1 keeps the instrumented suite quick while stack traces stay readable.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer -O1 -g)
  # The standard library checks every subscript too: AddressSanitizer leaves inline constant
  # tables unguarded, so a read one row past one would land unseen in its neighbour.
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
  set(TREMOLANDA_TEST_ENVIRONMENT
    "ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
  )
endif()

# Gives every test of the calling folder the sanitizers' settings, once the folder's
# CMakeLists.txt has been read to its end, so the call may stand anywhere in it. It adds to what
# the tests already have (QT_QPA_PLATFORM and the like).
function(tremolanda_test_environment)
  if(TREMOLANDA_TEST_ENVIRONMENT)
    cmake_language(DEFER CALL _tremolanda_apply_test_environment)
  endif()
endfunction()

function(_tremolanda_apply_test_environment)
  get_directory_property(tests TESTS)
  if(tests)
    set_property(TEST ${tests} APPEND PROPERTY ENVIRONMENT ${TREMOLANDA_TEST_ENVIRONMENT})
  endif()
  # gtest_discover_tests adds its tests only when ctest runs, and its PROPERTIES cannot carry a
  # list; a script included after its own sets the settings on the tests it names.
  get_directory_property(targets BUILDSYSTEM_TARGETS)
  set(lines "")
  foreach(target IN LISTS targets)
    string(APPEND lines
      "if(${target}_TESTS)\n"
      "  set_tests_properties(\${${target}_TESTS} PROPERTIES ENVIRONMENT \"${TREMOLANDA_TEST_ENVIRONMENT}\")\n"
      "endif()\n")
  endforeach()
  set(script "${CMAKE_CURRENT_BINARY_DIR}/sanitizer_environment.cmake")
  file(WRITE "${script}" "${lines}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
endfunction()
