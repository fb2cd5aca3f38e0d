# The Android package's assets are complete: laid out as the Gradle build does (android/LayOutAssets.cmake),
# they hold every file of the game's asset folder and the font, and the manifest lists exactly those, once each.
#   cmake -D SOURCE=<game assets> -D FONT=<font file> -D ROOT=<scratch folder> -P package_assets.cmake
execute_process(COMMAND "${CMAKE_COMMAND}" -D "SOURCE=${SOURCE}" -D "FONT=${FONT}" -D "ROOT=${ROOT}"
                        -P "${CMAKE_CURRENT_LIST_DIR}/../../android/LayOutAssets.cmake"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "laying out the package's assets failed (${status})")
endif()

file(GLOB_RECURSE expected LIST_DIRECTORIES false RELATIVE "${SOURCE}" "${SOURCE}/*")
list(APPEND expected fonts/main.ttf)
list(SORT expected)
file(GLOB_RECURSE packaged LIST_DIRECTORIES false RELATIVE "${ROOT}" "${ROOT}/*")
list(REMOVE_ITEM packaged manifest.txt)
list(SORT packaged)
file(STRINGS "${ROOT}/manifest.txt" listed)

foreach(what packaged listed)
  set(missing ${expected})
  list(REMOVE_ITEM missing ${${what}})
  set(extra ${${what}})
  list(REMOVE_ITEM extra ${expected})
  if(missing OR extra)
    message(FATAL_ERROR "${what} assets differ from the game's: missing [${missing}], unexpected [${extra}]")
  endif()
endforeach()
list(LENGTH listed listed_count)
list(REMOVE_DUPLICATES listed)
list(LENGTH listed unique_count)
if(NOT listed_count EQUAL unique_count)
  message(FATAL_ERROR "the manifest lists some assets more than once")
endif()
file(REMOVE_RECURSE "${ROOT}")
