# The Debian package: `cpack -G DEB` in a build folder, after building the
# programs it installs (`cmake --build . --target verdanex verdanex-cli`). Its
# dependencies are the packages of the libraries they link (dpkg-shlibdeps).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME verdanex)
set(CPACK_PACKAGE_VENDOR Verdanex)
set(CPACK_PACKAGE_CONTACT "Verdanex <packages@verdanex.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Opens a single-player character save (*.d2s) of any release of Diablo II from the first to Resurrected, and a Resurrected shared stash, changes the character's name, difficulty, class, levels, experience, gold, attributes, skills, act access, waypoints and quest flags, moves items in and out through item files and between places, and writes every byte it does not interpret back unchanged.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
