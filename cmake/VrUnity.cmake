# Unity builds, one unit per source folder: a module's files share one compile of the headers they include.
# VR_UNITY=OFF compiles every file alone (to check that each file includes what it uses).
option(VR_UNITY "Compile each source folder as one unit" ON)

# vr_unity_by_folder(TARGET ROOT): groups TARGET's .cpp sources by their folder relative to ROOT.
function(vr_unity_by_folder target root)
  if(NOT VR_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  foreach(src ${sources})
    if(NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(abs "${src}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    get_filename_component(dir "${abs}" DIRECTORY)
    file(RELATIVE_PATH group "${root}" "${dir}")
    if(group STREQUAL "" OR group MATCHES "^\\.\\.")
      set(group "top")
    endif()
    # Rooms go ten to a unit (room010..room019 share one): a room is small, the headers it needs are not.
    if(group MATCHES "^rooms/room([0-9][0-9])[0-9]$")
      set(group "rooms_${CMAKE_MATCH_1}x")
    endif()
    string(MAKE_C_IDENTIFIER "${target}_${group}" group)
    set_source_files_properties("${abs}" TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "${group}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# vr_unity_room_tests(TARGET): the room scene tests (Room<NNN>*.cpp) compile ten rooms to a unit, like the rooms;
# every other test file compiles alone. A room test keeps its helpers in a namespace named after its room.
function(vr_unity_room_tests target)
  if(NOT VR_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  foreach(src ${sources})
    get_filename_component(name "${src}" NAME)
    if(name MATCHES "^Room([0-9][0-9])[0-9].*\\.cpp$")
      get_filename_component(abs "${src}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
      set_source_files_properties("${abs}" TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP
                                  "${target}_rooms_${CMAKE_MATCH_1}x")
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
