# Where this Debian puts the faces the program is packaged with. Liberation 2 is in its own folder in
# Debian 12 (fonts-liberation2; liberation/ there holds the older 1.x faces) and in liberation/ in
# Debian 13, where fonts-liberation2 only brings in fonts-liberation.
find_path(TREMOLANDA_LIBERATION_DIR LiberationSans-Regular.ttf
  PATHS /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT TREMOLANDA_LIBERATION_DIR)
  message(FATAL_ERROR "Liberation Sans is missing: install fonts-liberation2 (tools/install-deps.sh run)")
endif()
set(TREMOLANDA_DEJAVU_DIR /usr/share/fonts/truetype/dejavu)
set(TREMOLANDA_DANCING_SCRIPT_DIR /usr/share/fonts/opentype/dancingscript)
