# The program as it is shipped: where `cmake --install` puts it. The Debian package is built from
# debian/ by tools/build-deb.sh.
include(GNUInstallDirs)

install(TARGETS tremolanda RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The README, for whoever looks in the documentation folder; the Debian package adds its copyright
# and changelog there.
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tremolanda)
