# The faces the browser's build carries: the stand-ins the desktop installs from Debian, in the
# weights the windows use, cut down at build time to the characters the program can show
# (tools/web/subset_faces.py reads them from the program's own sources). A cut face may not keep
# the family name its licence reserves: each family is renamed, and the program is told which
# family each new name stands for.
include(Faces)
set(tremolanda_page_faces
  ${TREMOLANDA_LIBERATION_DIR}/LiberationSans-Regular.ttf
  ${TREMOLANDA_LIBERATION_DIR}/LiberationSans-Bold.ttf
  ${TREMOLANDA_LIBERATION_DIR}/LiberationSerif-Bold.ttf
  ${TREMOLANDA_DANCING_SCRIPT_DIR}/DancingScript-Bold.otf
)
set(tremolanda_page_face_names
  "Liberation Sans=Tremolanda Sans"
  "Liberation Serif=Tremolanda Serif"
  "Dancing Script=Tremolanda Script"
)

# tremolanda_page_faces(DIR VARIABLE): a build rule for the cut faces in DIR, each under its
# Debian file name, beside families.txt (the new names) and characters.txt; VARIABLE is set to the
# faces' paths and families.txt's.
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
  add_custom_command(OUTPUT ${faces} ${dir}/families.txt ${dir}/characters.txt
    COMMAND /usr/bin/python3 ${script} ${dir} --sources ${sources} --faces ${tremolanda_page_faces}
      --rename ${tremolanda_page_face_names}
    DEPENDS ${script} ${sources} ${tremolanda_page_faces}
    COMMENT "Cutting the page's faces down to the characters the program shows"
    VERBATIM)
  set(${variable} ${faces} ${dir}/families.txt PARENT_SCOPE)
endfunction()
