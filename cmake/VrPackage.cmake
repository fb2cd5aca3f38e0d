# What `cmake --install` lays out, and the Debian package `make package` builds from it (CPack):
#   bin/vaultrush                                   the game; it finds its assets at ../share/vaultrush/assets
#   share/vaultrush/assets/                         the assets, the font and the manifest listing them
#   share/applications/vaultrush.desktop            the desktop menu entry
#   share/icons/hicolor/scalable/apps/vaultrush.svg the icon
# The layout is fixed (bin, share) because the game looks for its assets relative to its own binary.
install(TARGETS vaultrush RUNTIME DESTINATION bin)
install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/" DESTINATION share/vaultrush/assets)
install(FILES "${VR_BUILD_ASSETS}/fonts/main.ttf" DESTINATION share/vaultrush/assets/fonts)
install(FILES "${VR_BUILD_ASSETS}/manifest.txt" DESTINATION share/vaultrush/assets)
install(FILES "${CMAKE_SOURCE_DIR}/packaging/vaultrush.desktop" DESTINATION share/applications)
install(FILES "${CMAKE_SOURCE_DIR}/packaging/vaultrush.svg" DESTINATION share/icons/hicolor/scalable/apps)
# The font's licence asks for its notice to travel with every copy.
find_file(VR_FONT_COPYRIGHT copyright PATHS /usr/share/doc/fonts-dejavu-core NO_DEFAULT_PATH)
if(VR_FONT_COPYRIGHT)
  install(FILES "${VR_FONT_COPYRIGHT}" DESTINATION share/doc/vaultrush RENAME copyright.font)
endif()

set(VR_PACKAGE_MAINTAINER "Vault Rush developers <developers@vaultrush.invalid>"
    CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vaultrush)
set(CPACK_PACKAGE_VENDOR "Vault Rush")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "room-escape puzzle game")
set(CPACK_PACKAGE_DESCRIPTION "Go through rooms one screen at a time and open each room's exit by solving its \
puzzle: pick up items, combine them, drag, tilt and tap your way out.")
set(CPACK_PACKAGE_CONTACT "${VR_PACKAGE_MAINTAINER}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the binary links come from dpkg-shlibdeps: Debian's runtime packages of SDL2 and its image and
# font libraries, Box2D, SQLite and fmt. SDL_mixer and libcurl are opened at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-mixer-2.0-0, libcurl4")
# Links open in the desktop's browser through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
include(CPack)
