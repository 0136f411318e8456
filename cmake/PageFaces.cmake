# The faces the browser's build carries: the stand-ins the desktop installs from Debian, in the
# weights the windows use, cut down at build time to the characters the program can show
# (tools/web/subset_faces.py reads them from the program's own sources).
set(tremolanda_page_faces
  /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf
  /usr/share/fonts/opentype/dancingscript/DancingScript-Bold.otf
)

# tremolanda_page_faces(DIR VARIABLE): a build rule for the cut faces in DIR, each under its
# Debian name, beside characters.txt; VARIABLE is set to the faces' paths.
function(tremolanda_page_faces dir variable)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/exercise/*.cpp ${PROJECT_SOURCE_DIR}/exercise/*.h
    ${PROJECT_SOURCE_DIR}/gui/*.cpp ${PROJECT_SOURCE_DIR}/gui/*.h)
  set(faces "")
  foreach(face IN LISTS tremolanda_page_faces)
    get_filename_component(name ${face} NAME)
    list(APPEND faces ${dir}/${name})
  endforeach()
  set(script ${PROJECT_SOURCE_DIR}/tools/web/subset_faces.py)
  # Debian's Python, which has fontTools, even where another python3 comes first.
  add_custom_command(OUTPUT ${faces} ${dir}/characters.txt
    COMMAND /usr/bin/python3 ${script} ${dir} --sources ${sources} --faces ${tremolanda_page_faces}
    DEPENDS ${script} ${sources} ${tremolanda_page_faces}
    COMMENT "Cutting the page's faces down to the characters the program shows"
    VERBATIM)
  set(${variable} ${faces} PARENT_SCOPE)
endfunction()
