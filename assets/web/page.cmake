# Puts the page together from the linked program: every file the page loads, and nothing else,
# then the zip of exactly those files. PROGRAM names another program to load under the page's
# names (the bench's bare window); the zip is optional.
# cmake -D PAGE_DIR=... -D SOURCE_DIR=... -D ICON=... -D PROGRAM_DIR=... [-D PROGRAM=...] [-D ZIP=...] -P page.cmake
if(NOT PROGRAM)
  set(PROGRAM tremolanda)
endif()
file(REMOVE_RECURSE ${PAGE_DIR})
file(MAKE_DIRECTORY ${PAGE_DIR})
file(SIZE ${PROGRAM_DIR}/${PROGRAM}.wasm TREMOLANDA_WASM_BYTES)
configure_file(${SOURCE_DIR}/index.html.in ${PAGE_DIR}/index.html @ONLY)
file(COPY ${SOURCE_DIR}/loader.js ${SOURCE_DIR}/page.css DESTINATION ${PAGE_DIR})
file(COPY_FILE ${PROGRAM_DIR}/${PROGRAM}.js ${PAGE_DIR}/tremolanda.js)
file(COPY_FILE ${PROGRAM_DIR}/${PROGRAM}.wasm ${PAGE_DIR}/tremolanda.wasm)
file(COPY_FILE ${ICON} ${PAGE_DIR}/tremolanda.png)
set(files index.html loader.js page.css tremolanda.js tremolanda.wasm tremolanda.png)
if(ZIP)
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip ${files}
                  WORKING_DIRECTORY ${PAGE_DIR} COMMAND_ERROR_IS_FATAL ANY)
endif()
