# The program as it is shipped: where `cmake --install` puts it, and the Debian package that CPack
# builds (`cpack -G DEB` in the build directory).
include(GNUInstallDirs)

install(TARGETS tremolanda RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tremolanda)
set(CPACK_PACKAGE_VENDOR "XXX")
set(CPACK_PACKAGE_CONTACT "XXX")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drill in analysing Italian verbs")
set(CPACK_PACKAGE_DESCRIPTION
  "Tremolanda: esercizi di analisi del verbo. A pupil analyses ten Italian verb forms by mood, tense and person; the program judges each stage, counts the mistakes and ends with a grade.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# dpkg-shlibdeps (dpkg-dev) adds the C and C++ runtime the executable links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Qt 6 runtime (its xcb and offscreen platform plugins ship in libqt6gui6) and the faces the windows use.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), fonts-liberation2, fonts-dancingscript, fonts-dejavu-core")
include(CPack)
