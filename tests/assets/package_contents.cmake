# The Debian packages that tools/build-deb.sh built: what the program's package depends on, where its
# files are, and its debug symbols in a package of their own. Unpacks it into ROOT for the checks of
# what its desktop entry and metadata say.
# -D DIR=<folder of the .deb files> -D ROOT=<scratch folder to unpack into> -D APP_ID=<application id>
cmake_minimum_required(VERSION 3.25)
file(GLOB program "${DIR}/tremolanda_*.deb")
file(GLOB debug "${DIR}/tremolanda-dbgsym_*.deb")
list(LENGTH program programs)
list(LENGTH debug debugs)
if(NOT programs EQUAL 1 OR NOT debugs EQUAL 1)
  message(FATAL_ERROR "expected the program's package and its -dbgsym package in ${DIR}")
endif()

# The libraries come from dpkg-shlibdeps, each named once; by hand only the fonts the windows use.
execute_process(COMMAND dpkg-deb --field ${program} Depends OUTPUT_VARIABLE depends
                OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REPLACE ", " ";" depends_list "${depends}")
set(names)
foreach(dependency IN LISTS depends_list)
  string(REGEX REPLACE " .*" "" name "${dependency}")
  if(name IN_LIST names)
    message(FATAL_ERROR "${name} is named twice: ${depends}")
  endif()
  if(NOT name MATCHES "^(lib|fonts-)")
    message(FATAL_ERROR "${name} is neither a library nor a font: ${depends}")
  endif()
  list(APPEND names ${name})
endforeach()
foreach(name libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation2 fonts-dancingscript
             fonts-dejavu-core)
  # Debian 13 renamed the libraries whose ABI took the 64-bit time_t with a t64 suffix
  # (libqt6core6t64), keeping the old name as one the renamed package provides.
  if(NOT name IN_LIST names AND NOT "${name}t64" IN_LIST names)
    message(FATAL_ERROR "the package does not depend on ${name}: ${depends}")
  endif()
endforeach()

file(REMOVE_RECURSE "${ROOT}")
execute_process(COMMAND dpkg-deb --extract ${program} "${ROOT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "dpkg-deb --extract failed: ${result}")
endif()
set(missing)
foreach(path usr/bin/tremolanda
             usr/share/applications/${APP_ID}.desktop
             usr/share/metainfo/${APP_ID}.metainfo.xml
             usr/share/icons/hicolor/16x16/apps/tremolanda.png
             usr/share/icons/hicolor/256x256/apps/tremolanda.png
             usr/share/man/man1/tremolanda.1.gz
             usr/share/doc/tremolanda/copyright
             usr/share/doc/tremolanda/changelog.gz
             usr/share/doc/tremolanda/README.md.gz)
  if(NOT EXISTS "${ROOT}/${path}")
    list(APPEND missing ${path})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "the package lacks: ${missing}")
endif()

# The program's build id names its symbols in the -dbgsym package.
execute_process(COMMAND readelf --notes "${ROOT}/usr/bin/tremolanda" OUTPUT_VARIABLE notes)
if(NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
  message(FATAL_ERROR "the program carries no build id")
endif()
set(symbols "./usr/lib/debug/.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug")
execute_process(COMMAND dpkg-deb --contents ${debug} OUTPUT_VARIABLE contents)
string(FIND "${contents}" " ${symbols}\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the -dbgsym package lacks ${symbols}")
endif()
