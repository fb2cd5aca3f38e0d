# The phone build's libraries, each compiled from its source tree, under the target names the desktop build
# finds installed (PkgConfig::SDL2, box2d::box2d, SQLite::SQLite3, CURL::libcurl, fmt::fmt,
# nlohmann_json::nlohmann_json). The trees are given as SDL2_SOURCE_DIR, SDL2_IMAGE_SOURCE_DIR, ... (the
# Gradle build passes them on; docs/android.md says where each comes from).
enable_language(C)
# The libraries' options are set as plain variables below, which their option() calls then keep.
set(CMAKE_POLICY_DEFAULT_CMP0077 NEW)

function(vr_source_tree var marker)
  if(NOT ${var} OR NOT EXISTS "${${var}}/${marker}")
    message(FATAL_ERROR "${var}='${${var}}' must name the library's source tree (no ${marker} in it); "
                        "see docs/android.md")
  endif()
endfunction()
vr_source_tree(SDL2_SOURCE_DIR include/SDL.h)
vr_source_tree(SDL2_IMAGE_SOURCE_DIR SDL_image.h)
vr_source_tree(SDL2_TTF_SOURCE_DIR SDL_ttf.h)
vr_source_tree(SDL2_MIXER_SOURCE_DIR include/SDL_mixer.h)
vr_source_tree(FREETYPE_SOURCE_DIR include/ft2build.h)
vr_source_tree(BOX2D_SOURCE_DIR include/box2d/box2d.h)
vr_source_tree(SQLITE_SOURCE_DIR sqlite3.c)
vr_source_tree(NLOHMANN_JSON_SOURCE_DIR single_include/nlohmann/json.hpp)
vr_source_tree(FMT_SOURCE_DIR include/fmt/format.h)
vr_source_tree(CURL_SOURCE_DIR include/curl/curl.h)
vr_source_tree(MBEDTLS_SOURCE_DIR include/mbedtls/ssl.h)

set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# SDL and its companions are shared libraries, loaded by SDL's activity before the game (VaultRushActivity).
set(SDL_SHARED ON)
set(SDL_STATIC OFF)
set(SDL_TEST OFF)
add_subdirectory("${SDL2_SOURCE_DIR}" sdl2)

# FreeType, for SDL_ttf: the outlines only (the game's font needs no compressed or bitmap extras).
set(BUILD_SHARED_LIBS OFF)
foreach(extra ZLIB BZIP2 PNG HARFBUZZ BROTLI)
  set(FT_DISABLE_${extra} ON)
endforeach()
add_subdirectory("${FREETYPE_SOURCE_DIR}" freetype EXCLUDE_FROM_ALL)
add_library(Freetype::Freetype ALIAS freetype)
set(FREETYPE_LIBRARY freetype CACHE STRING "" FORCE)
set(FREETYPE_INCLUDE_DIR_ft2build "${FREETYPE_SOURCE_DIR}/include" CACHE PATH "" FORCE)
set(FREETYPE_INCLUDE_DIR_freetype2 "${FREETYPE_SOURCE_DIR}/include" CACHE PATH "" FORCE)

set(BUILD_SHARED_LIBS ON)
# Pictures are SVG (and PNG for screenshots); sounds are WAV.
# Nothing of the libraries is installed: the APK packages the built libraries itself.
set(SDL2IMAGE_INSTALL OFF)
set(SDL2TTF_INSTALL OFF)
set(SDL2MIXER_INSTALL OFF)
set(SDL2IMAGE_VENDORED OFF)
set(SDL2IMAGE_SAMPLES OFF)
set(SDL2IMAGE_BACKEND_STB ON)
foreach(format AVIF JXL TIF WEBP)
  set(SDL2IMAGE_${format} OFF)
endforeach()
add_subdirectory("${SDL2_IMAGE_SOURCE_DIR}" sdl2_image)
set(SDL2TTF_VENDORED OFF)
set(SDL2TTF_HARFBUZZ OFF)
set(SDL2TTF_SAMPLES OFF)
add_subdirectory("${SDL2_TTF_SOURCE_DIR}" sdl2_ttf)
set(SDL2MIXER_VENDORED OFF)
set(SDL2MIXER_SAMPLES OFF)
foreach(format FLAC MOD MP3 MIDI OPUS)
  set(SDL2MIXER_${format} OFF)
endforeach()
set(SDL2MIXER_VORBIS OFF CACHE STRING "" FORCE)
add_subdirectory("${SDL2_MIXER_SOURCE_DIR}" sdl2_mixer)

# The game includes <SDL2/SDL.h>, as Debian installs the headers; the source trees keep them in plain folders.
set(VR_SDL_INCLUDE "${CMAKE_BINARY_DIR}/sdl-include")
file(GLOB VR_SDL_HEADERS "${SDL2_SOURCE_DIR}/include/*.h")
file(COPY ${VR_SDL_HEADERS} "${SDL2_IMAGE_SOURCE_DIR}/SDL_image.h" "${SDL2_TTF_SOURCE_DIR}/SDL_ttf.h"
     "${SDL2_MIXER_SOURCE_DIR}/include/SDL_mixer.h" DESTINATION "${VR_SDL_INCLUDE}/SDL2")
add_library(PkgConfig::SDL2 INTERFACE IMPORTED GLOBAL)
set_target_properties(PkgConfig::SDL2 PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${VR_SDL_INCLUDE}"
  INTERFACE_LINK_LIBRARIES "SDL2::SDL2;SDL2_image::SDL2_image;SDL2_ttf::SDL2_ttf;SDL2_mixer::SDL2_mixer")

# The rest is linked into the game's own library.
set(BUILD_SHARED_LIBS OFF)
set(BOX2D_BUILD_UNIT_TESTS OFF)
set(BOX2D_BUILD_TESTBED OFF)
set(BOX2D_BUILD_DOCS OFF)
add_subdirectory("${BOX2D_SOURCE_DIR}" box2d EXCLUDE_FROM_ALL)
if(NOT TARGET box2d::box2d)
  add_library(box2d::box2d ALIAS box2d)
endif()

add_library(vr_sqlite STATIC "${SQLITE_SOURCE_DIR}/sqlite3.c")
target_include_directories(vr_sqlite PUBLIC "${SQLITE_SOURCE_DIR}")
target_compile_definitions(vr_sqlite PRIVATE SQLITE_THREADSAFE=1 SQLITE_OMIT_LOAD_EXTENSION SQLITE_DQS=0)
add_library(SQLite::SQLite3 ALIAS vr_sqlite)

set(JSON_BuildTests OFF)
set(JSON_Install OFF)
add_subdirectory("${NLOHMANN_JSON_SOURCE_DIR}" nlohmann_json EXCLUDE_FROM_ALL)
set(FMT_INSTALL OFF)
set(FMT_TEST OFF)
set(FMT_DOC OFF)
add_subdirectory("${FMT_SOURCE_DIR}" fmt EXCLUDE_FROM_ALL)

# libcurl over mbed TLS, trusting the phone's own certificate store.
set(ENABLE_PROGRAMS OFF)
set(ENABLE_TESTING OFF)
add_subdirectory("${MBEDTLS_SOURCE_DIR}" mbedtls EXCLUDE_FROM_ALL)
set(MBEDTLS_INCLUDE_DIRS "${MBEDTLS_SOURCE_DIR}/include" CACHE PATH "" FORCE)
set(MBEDTLS_LIBRARY mbedtls CACHE STRING "" FORCE)
set(MBEDX509_LIBRARY mbedx509 CACHE STRING "" FORCE)
set(MBEDCRYPTO_LIBRARY mbedcrypto CACHE STRING "" FORCE)
set(CURL_USE_MBEDTLS ON)
set(CURL_USE_OPENSSL OFF)
set(CURL_USE_LIBSSH2 OFF)
set(USE_LIBIDN2 OFF)
set(CURL_ZLIB OFF)
set(HTTP_ONLY ON)
set(BUILD_CURL_EXE OFF)
set(CURL_ENABLE_EXPORT_TARGET OFF)
set(BUILD_TESTING OFF)
set(ENABLE_MANUAL OFF)
set(CURL_CA_BUNDLE "none" CACHE STRING "" FORCE)
set(CURL_CA_PATH "/system/etc/security/cacerts" CACHE STRING "" FORCE)
add_subdirectory("${CURL_SOURCE_DIR}" curl EXCLUDE_FROM_ALL)
