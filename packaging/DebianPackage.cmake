# The Debian package, made by CPack's DEB generator from the install rules
# (`cpack --preset package`). Its dependencies are the shared libraries the
# program links, as dpkg-shlibdeps finds them.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${QUORVANE_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quorvane developers")
set(CPACK_PACKAGE_CONTACT "The Quorvane developers <maintainers@quorvane.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Binaries go in without their symbols, as Debian's own tools strip them.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window asks for "Arial" and "Courier New"; these are faces of the same
# metrics under those names. Without them fontconfig picks others.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation2)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "precise desktop stopwatch with exact decimal results")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quorvane measures elapsed and lap times with the system's high-resolution
counter and shows, in milliseconds and as exact decimal text, the counter's
frequency, the length of one count and every time it measures. A self-test
runs ten waits of 100 milliseconds and logs every split.
.
Every number is written with at most 15 significant digits and the user's
decimal symbol, the same way on every platform.")

include(CPack)
