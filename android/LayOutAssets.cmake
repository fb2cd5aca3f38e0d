# Lays out the Android package's assets: the game's asset folder and the font copied into ROOT, then ROOT's
# manifest of every file in it (cmake/VrAssetRoot.cmake), since the package's assets cannot be listed on the
# phone. ROOT is emptied first, so a removed asset leaves the package too.
#   cmake -D SOURCE=<game assets> -D FONT=<font file> -D ROOT=<folder> -P LayOutAssets.cmake
foreach(var SOURCE FONT ROOT)
  if(NOT ${var})
    message(FATAL_ERROR "LayOutAssets.cmake needs ${var}")
  endif()
endforeach()
if(NOT EXISTS "${FONT}")
  message(FATAL_ERROR "the font '${FONT}' is missing: install fonts-dejavu-core or name a copy with VR_FONT_FILE")
endif()
file(REMOVE_RECURSE "${ROOT}")
file(MAKE_DIRECTORY "${ROOT}/fonts")
file(COPY "${SOURCE}/" DESTINATION "${ROOT}")
file(COPY_FILE "${FONT}" "${ROOT}/fonts/main.ttf")
# Without SOURCE, VrAssetRoot.cmake only writes the manifest of what is in ROOT.
set(SOURCE "")
include("${CMAKE_CURRENT_LIST_DIR}/../cmake/VrAssetRoot.cmake")
