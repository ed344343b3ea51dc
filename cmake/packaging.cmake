# The Debian package: `cpack -G DEB` in the build folder writes morvane_<version>_<arch>.deb
# there. Its dependencies are read from the binaries (dpkg-shlibdeps, from dpkg-dev, with
# file), plus the Japanese font the interface is drawn in and xdg-utils, through which the
# manual opens in the browser.
set(MORVANE_PACKAGE_CONTACT "Morvane developers <morvane@invalid>"
    CACHE STRING "Maintainer of the Debian package")
set(CPACK_PACKAGE_NAME morvane)
set(CPACK_PACKAGE_VENDOR "Morvane developers")
set(CPACK_PACKAGE_CONTACT "${MORVANE_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cheat list editor for the VisualBoyAdvance emulator")
set(CPACK_PACKAGE_DESCRIPTION
    "Morvane edits the cheat lists (.clt files) of the Game Boy Advance emulator "
    "VisualBoyAdvance: it enters codes pasted from web pages in the VBA, GameShark, Action "
    "Replay v3 and CodeBreaker forms, converts between them, reads and writes the list of a "
    "running emulator, and imports and exports text and CSV lists. Its interface is Japanese. "
    "morvane-cli offers the same on the command line.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, xdg-utils")
if(MORVANE_HOME_PAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${MORVANE_HOME_PAGE}")
endif()
include(CPack)
