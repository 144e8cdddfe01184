# The size report of the deliverable modules (those written to dist/): for each, where its bytes go
# (scripts/lib/size-report), beside the same module built with the toolchain's
# default flags: C runtime startup, default entry routine, default section
# layout and runtime imports. The build writes it to
# build/<tree>/module_size_report.txt, the manifest's `size_report` fact.

# What the report needs to link a deliverable again with the defaults,
# kept on its module target; called by add_gauge.
function(remember_for_size_report module name sources art_dir imports)
  list(TRANSFORM sources PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")
  set_target_properties(${module} PROPERTIES GAUGE_REPORT_NAME ${name} GAUGE_REPORT_SOURCES "${sources}"
    GAUGE_REPORT_INCLUDES "${CMAKE_CURRENT_SOURCE_DIR};${art_dir}" GAUGE_REPORT_IMPORTS "${imports}")
endfunction()

# <module>_default_flags: the deliverable's sources, resources and .def
# linked as a plain DLL with nothing but the linker's defaults, into
# build/<tree>/default-flags. Only the report reads it.
function(add_default_flags_twin module)
  get_target_property(name ${module} GAUGE_REPORT_NAME)
  get_target_property(sources ${module} GAUGE_REPORT_SOURCES)
  get_target_property(includes ${module} GAUGE_REPORT_INCLUDES)
  get_target_property(imports ${module} GAUGE_REPORT_IMPORTS)
  set(twin ${module}_default_flags)
  add_library(${twin} SHARED ${sources})
  target_include_directories(${twin} PRIVATE ${includes})
  target_compile_definitions(${twin} PRIVATE GAUGE_MODULE_NAME="${name}")
  target_link_libraries(${twin} PRIVATE gauge_frame ${imports})
  # Its resource script includes the art generator's bitmaps.rc.
  add_dependencies(${twin} build_machine_tools)
  set_target_properties(${twin} PROPERTIES
    OUTPUT_NAME ${name} PREFIX "" SUFFIX ".gau"
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/default-flags
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/default-flags
    ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/default-flags/lib)
endfunction()

# Once every gauge is known (finish_gauge_build): the report of the
# deliverables, the record of kind size_report.
function(add_module_size_report)
  gauge_modules(modules WITH SHIPPED)
  foreach(module ${modules})
    add_default_flags_twin(${module})
  endforeach()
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
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/lib/size-report --machine ${arguments} > ${report}
    DEPENDS ${depends} ${CMAKE_SOURCE_DIR}/scripts/lib/size-report
    COMMENT "Module size report: ${report}"
    VERBATIM)
  add_custom_target(module_size_report ALL DEPENDS ${report})
  add_gauge_record(module_size_report size_report)
  set_gauge_record(module_size_report FILE ${report})
endfunction()
