# Prints the lists a script checks a gauge's names against, from the files
# the build reads them from, so that no script reads a CMake file itself:
# "folder FOLDER" for each gauge folder (gauge_folders.cmake), then
# "device NAME" for each of Windows's device names (gauge_module_name.cmake).
#   cmake -P cmake/print_gauge_lists.cmake
include(${CMAKE_CURRENT_LIST_DIR}/gauge_folders.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/gauge_module_name.cmake)
set(lines "")
foreach(folder ${GAUGE_FOLDERS})
  string(APPEND lines "folder ${folder}\n")
endforeach()
foreach(device ${GAUGE_DEVICE_NAMES})
  string(APPEND lines "device ${device}\n")
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E echo_append "${lines}")
