# The size report of the deliverable modules (those written to dist/): for each, where its bytes go
# (scripts/size-report), beside the same module built with the toolchain's
# default flags: C runtime startup, default entry routine, default section
# layout and runtime imports. The build writes it to
# build/<tree>/module_size_report.txt.

# <module>_default_flags: the deliverable's sources, resources and .def
# linked as a plain DLL with nothing but the linker's defaults, into
# build/<tree>/default-flags. Only the report reads it.
function(add_default_flags_twin module name sources resources def art_dir imports)
  set(twin ${module}_default_flags)
  add_library(${twin} SHARED ${sources} ${resources} ${def})
  target_include_directories(${twin} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${art_dir})
  target_link_libraries(${twin} PRIVATE gauge_frame ${imports})
  set_target_properties(${twin} PROPERTIES
    OUTPUT_NAME ${name} PREFIX "" SUFFIX ".gau"
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/default-flags
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/default-flags
    ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/default-flags)
endfunction()

function(add_module_size_report)
  get_property(modules GLOBAL PROPERTY GAUGE_DELIVERABLES)
  if(NOT modules)
    return()
  endif()
  set(report ${CMAKE_BINARY_DIR}/module_size_report.txt)
  set(arguments)
  set(depends)
  foreach(module ${modules})
    list(APPEND arguments "$<TARGET_FILE:${module}>=$<TARGET_FILE:${module}_default_flags>")
    list(APPEND depends ${module} ${module}_default_flags)
  endforeach()
  add_custom_command(OUTPUT ${report}
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/size-report --machine ${arguments} > ${report}
    DEPENDS ${depends} ${CMAKE_SOURCE_DIR}/scripts/size-report
    COMMENT "Module size report: ${report}"
    VERBATIM)
  add_custom_target(module_size_report ALL DEPENDS ${report})
endfunction()

if(GAUGE_TARGET STREQUAL "windows")
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL add_module_size_report)
endif()
