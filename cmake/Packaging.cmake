# What `cmake --install` puts where, and the Debian package made of it
# (`cmake --build <folder> --target package`, or `cpack -G DEB` inside the
# build folder): the program, its desktop entry, its icon and its AppStream
# metainfo.
include(GNUInstallDirs)

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE
  GROUP_READ GROUP_EXECUTE
  WORLD_READ WORLD_EXECUTE)

install(TARGETS natcomp RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The window program, which natcomp starts (bin/../libexec/natcomp).
install(TARGETS natcomp-window RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/natcomp)
install(FILES ${PROJECT_SOURCE_DIR}/resources/natcomp.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/natcomp.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/resources/org.example.natcomp.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(NATCOMP_PACKAGE_CONTACT "natcomp developers <natcomp@example.invalid>"
  CACHE STRING "Maintainer of the Debian package, as \"Name <address>\"")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME natcomp)
set(CPACK_PACKAGE_VENDOR "natcomp developers")
set(CPACK_PACKAGE_CONTACT "${NATCOMP_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
  "A desktop calculator for piping designers. A steel line between two anchors
lengthens when its medium heats it; where its own shape takes up that
elongation (natural compensation), it pushes on its anchors. For an L-bend,
a Z-bend, a square expansion loop and a spatial run given by node
coordinates, natcomp estimates that thrust and judges whether the layout
compensates adequately. The interface is in Simplified Chinese.")
set(CPACK_STRIP_FILES ON)

# natcomp_<version>_<architecture>.deb, with the libraries it links found by
# dpkg-shlibdeps (from dpkg-dev). The fonts are not linked but every caption
# needs them: the font packages of scripts/install-deps.sh, which the
# package check compares with these. Qt's own translations put the standard
# dialogs and context menus into Chinese.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-arphic-ukai, fonts-arphic-uming, fonts-wqy-microhei, fonts-liberation2, fonts-dejavu-core, qt6-translations-l10n")

# `package_source` packs the sources, never a build folder or the history.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git(/|$)" "/build[^/]*/")

include(CPack)
