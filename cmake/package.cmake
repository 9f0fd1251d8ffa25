# The Debian package (`cpack -G DEB` in a build folder; scripts/package.sh does
# the whole of it): the install of cmake/install.cmake under /usr, its
# dependencies the Debian packages of the libraries the program links, as
# dpkg-shlibdeps finds them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vncards)
set(CPACK_PACKAGE_VENDOR "The vncards developers")
set(CPACK_PACKAGE_CONTACT "The vncards developers <feedback@vncards.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Vietnamese card games against three computer players")
set(CPACK_PACKAGE_DESCRIPTION
  "Tiến lên miền Nam, Sâm lốc, Phỏm and Chắn, the traditional Vietnamese card games, \
each played by you against three computer players, offline, in Vietnamese or English.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR}/packages)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://vncards.example.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
