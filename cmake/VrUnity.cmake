# Unity builds, one unit per source folder: a module's files share one compile of the headers they include.
# VR_UNITY=OFF compiles every file alone (to check that each file includes what it uses).
option(VR_UNITY "Compile each source folder as one unit" ON)
# Room authors working side by side turn this off in their own build folders: each room is then a unit of its
# own, and one room's half-written code does not stop the others' builds.
option(VR_ROOMS_TEN_TO_A_UNIT "Compile rooms (and their scene tests) ten to a unit" ON)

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
    if(VR_ROOMS_TEN_TO_A_UNIT AND group MATCHES "^rooms/room([0-9][0-9])[0-9]$")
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
    if(name MATCHES "^Room([0-9][0-9][0-9]).*\\.cpp$")
      set(unit "${CMAKE_MATCH_1}")
      if(VR_ROOMS_TEN_TO_A_UNIT)
        string(SUBSTRING "${unit}" 0 2 unit)
        set(unit "${unit}x")
      endif()
      get_filename_component(abs "${src}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
      set_source_files_properties("${abs}" TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP
                                  "${target}_rooms_${unit}")
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
