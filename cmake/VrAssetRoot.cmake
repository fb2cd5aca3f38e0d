# Lays out the build's asset root and writes its manifest, at every build:
#   cmake -D SOURCE=<source assets> -D ROOT=<build asset root> -P VrAssetRoot.cmake
# Each entry at the top of SOURCE is linked into ROOT (an author's edit shows at once, without a build), beside
# what the build itself puts there (the font); links whose source has gone are removed. Then ROOT/manifest.txt
# lists every file under ROOT, one asset path a line, sorted: the game's folder listings read it, because a
# phone's package of assets cannot be listed. Without SOURCE, only the manifest is written (an installed root).
if(NOT ROOT)
  message(FATAL_ERROR "VrAssetRoot.cmake needs ROOT")
endif()
file(MAKE_DIRECTORY "${ROOT}")

if(SOURCE)
  file(GLOB sources LIST_DIRECTORIES true RELATIVE "${SOURCE}" "${SOURCE}/*")
  foreach(name IN LISTS sources)
    set(link "${ROOT}/${name}")
    if(IS_SYMLINK "${link}")
      continue()
    elseif(EXISTS "${link}")
      message(FATAL_ERROR "assets/${name} collides with '${link}', which the build writes itself; rename one")
    endif()
    file(CREATE_LINK "${SOURCE}/${name}" "${link}" SYMBOLIC)
  endforeach()
  file(GLOB built LIST_DIRECTORIES true "${ROOT}/*")
  foreach(entry IN LISTS built)
    if(IS_SYMLINK "${entry}" AND NOT EXISTS "${entry}")
      file(REMOVE "${entry}")
    endif()
  endforeach()
endif()

file(GLOB_RECURSE files FOLLOW_SYMLINKS LIST_DIRECTORIES false RELATIVE "${ROOT}" "${ROOT}/*")
list(REMOVE_ITEM files "manifest.txt")
list(SORT files)
list(JOIN files "\n" text)
file(WRITE "${ROOT}/manifest.txt.new" "${text}\n")
# Rewritten only when the list changed, so nothing that depends on it is rebuilt for nothing.
file(COPY_FILE "${ROOT}/manifest.txt.new" "${ROOT}/manifest.txt" ONLY_IF_DIFFERENT)
file(REMOVE "${ROOT}/manifest.txt.new")
