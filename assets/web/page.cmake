# Puts the page together from the linked program: every file the page loads, and nothing else,
# then the zip of exactly those files.
# cmake -D PAGE_DIR=... -D SOURCE_DIR=... -D ICON=... -D PROGRAM_DIR=... -D ZIP=... -P page.cmake
file(REMOVE_RECURSE ${PAGE_DIR})
file(MAKE_DIRECTORY ${PAGE_DIR})
file(SIZE ${PROGRAM_DIR}/tremolanda.wasm TREMOLANDA_WASM_BYTES)
configure_file(${SOURCE_DIR}/index.html.in ${PAGE_DIR}/index.html @ONLY)
file(COPY ${SOURCE_DIR}/loader.js ${SOURCE_DIR}/page.css ${PROGRAM_DIR}/tremolanda.js
          ${PROGRAM_DIR}/tremolanda.wasm DESTINATION ${PAGE_DIR})
file(COPY_FILE ${ICON} ${PAGE_DIR}/tremolanda.png)
set(files index.html loader.js page.css tremolanda.js tremolanda.wasm tremolanda.png)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip ${files}
                WORKING_DIRECTORY ${PAGE_DIR} COMMAND_ERROR_IS_FATAL ANY)
