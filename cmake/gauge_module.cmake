# add_gauge(<target>
#   MODULE <file name without .gau>      e.g. MY_VSI; no device name (CON, ...)
#   SOURCES <records and routines>...
#   [ART <source>]                       the gauge's art table and drawing:
#                                        defines art::<target>_art
#   [VERSION_TEXTS <key>=<value>...]     the version resource's texts, in
#                                        order; @MODULE@ stands for the
#                                        module's name, @VERSION@ for the
#                                        project's version (1.0.0) and
#                                        @VERSION_SHORT@ for its first two
#                                        parts (1.0). Default: FileVersion
#                                        and ProductVersion @VERSION_SHORT@,
#                                        FileDescription "FS98 Gauge",
#                                        ProductName the module's name
#   [RESOURCES <resource script>]        a script of its own in place of the
#                                        written one (the test modules)
#   [IMPORTS <library>[!<function>]...]  what the module imports, e.g.
#                                        user32!wsprintfA: it links the
#                                        library, and the module checks
#                                        allow it just the functions named
#                                        (a bare library: the functions of
#                                        it the system libraries of Windows
#                                        95 and NT 4.0 offer the gauges)
#   [PICTURE <settings>]                 `set` lines (a scenario of them)
#                                        that move the face away from rest
#                                        for its picture, scripts/bench and
#                                        scripts/soak; default: each variable
#                                        of its catalogue away from its start
#                                        (gauge_picture.cmake)
#   [ANIMATION <scenario>]               a scenario in its folder that moves
#                                        the face (clicks, swept variables),
#                                        each frame it draws a frame of its
#                                        animated picture
#                                        (gauge_animation.cmake)
#   [SOAK_SCENARIO <scenario>]           played before and after the soak's
#                                        cycles: for state that outlives the
#                                        gauge's installations
#   [BENCH_SWEEPS <VAR>=<STEP>...]       scripts/bench's second run turns
#                                        these variables every frame
#   [SHARES <gauge>]                     the records, routines, headers,
#                                        catalogue, picture settings, bench
#                                        sweeps, soak scenario and tests of
#                                        <gauge> (a target of a folder
#                                        earlier in GAUGE_FOLDERS): this
#                                        gauge is that one with art of its
#                                        own (ART) under a MODULE of its own
#   [ON_PROJECT_SHEET]                   its bitmaps on the README's sheet
#                                        (docs/contact_sheet.png) as well as
#                                        on its own (art-out/<target>/)
#   [NOT_SHIPPED])                       not a deliverable: kept out of dist/
#
# In the tools tree this hands the ART source to the art generator, which
# draws the bitmaps into art-out/<target>/ with a bitmaps.rc that names them.
# Elsewhere it makes <target>, a static library of the gauge's code with the
# frame, for test programs; on the Windows build also <target>_module,
# <MODULE>.gau, written to dist/ (the deliverables) or
# build/<tree>/test-modules (the others), with a resource script written
# here: the art's bitmaps.rc and the version resource. The gauge's own
# tests, in tests/ of its folder, come with it (tests/CMakeLists.txt adds
# them once the test harness is there). In every tree the gauge's record,
# its target's GAUGE_* properties (gauge_records.cmake), says what the
# call stated, for whatever reads it later.
#
# A module is self-contained: no C runtime, no compiler runtime DLL, entry
# routine named directly, exactly the two exports of its .def, subsystem and
# OS version 4.0, no timestamp and a fixed image base, so that two builds
# give the same bytes wherever they are made. Right after linking,
# finish_module (built for this machine by build_machine_tools.cmake) places
# its export and import directories and fits its headers in one file block.
set(GAUGE_DIST_DIR ${CMAKE_SOURCE_DIR}/dist CACHE PATH "Where the built modules go")
include(${CMAKE_CURRENT_LIST_DIR}/gauge_records.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/build_manifest.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/module_size_report.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/gauge_catalogue.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/is_current_test.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/gauge_picture.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/gauge_animation.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/gauge_module_name.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/gauge_arguments.cmake)

# Writes the module's linker script: the sections of gauge_module.ld.in,
# with the import tables at the end of .data only when the module imports
# something.
function(configure_gauge_sections module script imports)
  set(GAUGE_IMPORT_TABLES "")
  if(imports)
    set(GAUGE_IMPORT_TABLES [=[
    . = ALIGN(4);
    __gauge_import_directory = .;
    KEEP (SORT(*)(.idata$2))
    KEEP (SORT(*)(.idata$3))
    /* The null descriptor that ends the import list. */
    LONG (0); LONG (0); LONG (0); LONG (0); LONG (0);
    __gauge_import_directory_end = .;
    KEEP (SORT(*)(.idata$4))
    __gauge_import_address_table = .;
    KEEP (SORT(*)(.idata$5))
    __gauge_import_address_table_end = .;
    KEEP (SORT(*)(.idata$6))
    KEEP (SORT(*)(.idata$7))]=])
  endif()
  configure_file(${CMAKE_SOURCE_DIR}/cmake/gauge_module.ld.in ${script} @ONLY)
  set_property(TARGET ${module} APPEND PROPERTY LINK_DEPENDS ${script})
endfunction()

# Writes <script>: the art's bitmap lines (when the gauge has art) and the
# version resource, whose texts are <key>=<value> items. Its fixed version
# is the project's, four numbers. Sets <written> to the texts as written,
# "<key>=<value>|...", for the module's tests.
function(write_gauge_resources script module art texts written)
  if(NOT texts)
    set(texts "FileVersion=@VERSION_SHORT@" "ProductVersion=@VERSION_SHORT@" "FileDescription=FS98 Gauge" "ProductName=@MODULE@")
  endif()
  set(MODULE ${module})
  set(VERSION ${PROJECT_VERSION})
  set(VERSION_SHORT ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
  set(FIXED_VERSION ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0)
  set(values "")
  set(as_written "")
  foreach(text ${texts})
    if(NOT text MATCHES "^([A-Za-z]+)=(.+)$")
      message(FATAL_ERROR "add_gauge(${module}): VERSION_TEXTS item \"${text}\" is not <key>=<value>")
    endif()
    string(CONFIGURE "${CMAKE_MATCH_2}" value @ONLY)
    string(APPEND values "      VALUE \"${CMAKE_MATCH_1}\", \"${value}\"\n")
    list(APPEND as_written "${CMAKE_MATCH_1}=${value}")
  endforeach()
  list(JOIN as_written "|" as_written)
  set(${written} "${as_written}" PARENT_SCOPE)
  set(bitmaps "")
  if(art)
    set(bitmaps "#include \"bitmaps.rc\"\n")
  endif()
  file(CONFIGURE OUTPUT ${script} @ONLY CONTENT
"// Written by add_gauge(): the bitmaps' lines, which the art generator
// writes from the art table, and the version resource.
@bitmaps@
1 VERSIONINFO
FILEVERSION @FIXED_VERSION@
PRODUCTVERSION @FIXED_VERSION@
FILEOS 0x4
FILETYPE 0x2
BEGIN
  BLOCK \"StringFileInfo\"
  BEGIN
    BLOCK \"040904B0\"
    BEGIN
@values@    END
  END
  BLOCK \"VarFileInfo\"
  BEGIN
    VALUE \"Translation\", 0x0409, 0x04B0
  END
END
")
endfunction()

# gauge_imports(<libraries> <stated> <target> <IMPORTS items>...): the
# libraries to link (user32, ...) and the imports the module checks allow
# (USER32.dll!wsprintfA, or a bare USER32.dll for any of its era
# functions).
function(gauge_imports libraries_out stated_out target)
  set(libraries "")
  set(stated "")
  foreach(item ${ARGN})
    if(NOT item MATCHES "^([A-Za-z0-9_]+)(!([A-Za-z0-9_@]+))?$")
      message(FATAL_ERROR "add_gauge(${target}): IMPORTS item \"${item}\" is not <library> or <library>!<function>")
    endif()
    string(TOUPPER ${CMAKE_MATCH_1} dll)
    if(CMAKE_MATCH_3)
      list(APPEND stated ${dll}.dll!${CMAKE_MATCH_3})
    else()
      list(APPEND stated ${dll}.dll)
    endif()
    list(APPEND libraries ${CMAKE_MATCH_1})
  endforeach()
  list(REMOVE_DUPLICATES libraries)
  set(${libraries_out} ${libraries} PARENT_SCOPE)
  set(${stated_out} ${stated} PARENT_SCOPE)
endfunction()

# link_gauge_module(<module target> <module name> <libraries>...): links it
# self-contained (no C runtime, the entry routine named, no timestamp, a
# fixed image base) with its linker script, and finishes it with
# finish_module right after. The symbol table stays in the linked file for
# finish_module, which reads the __gauge_* marks from it and then drops it.
function(link_gauge_module module name)
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}.ld)
  target_link_options(${module} PRIVATE
    -nostdlib
    -Wl,--entry,_gauge_library_entry@12
    -Wl,--no-insert-timestamp
    # The linker would pick the image base from a hash of the output path.
    -Wl,--disable-auto-image-base
    -Wl,--subsystem,windows:4.0
    -Wl,--major-os-version,4 -Wl,--minor-os-version,0
    -Wl,--disable-runtime-pseudo-reloc
    -Wl,--disable-auto-import
    -Wl,--gc-sections
    -Wl,-T,${script})
  target_link_libraries(${module} PRIVATE ${ARGN} gcc)
  configure_gauge_sections(${module} ${script} "${ARGN}")
  add_custom_command(TARGET ${module} POST_BUILD
    COMMAND ${GAUGE_FINISH_MODULE} $<TARGET_FILE:${module}> $<TARGET_FILE:${module}>
    VERBATIM)
  set_property(TARGET ${module} APPEND PROPERTY LINK_DEPENDS ${GAUGE_FINISH_MODULE})
endfunction()

# shown_gauge_settings(<target> <module> <shared gauge> <folder of records>
#                      <PICTURE> <SOAK_SCENARIO> <BENCH_SWEEPS>...): for a
# gauge of GAUGE_FOLDERS, what the scripts and the pictures run it with,
# as the module's GAUGE_SETTINGS (the face away from rest: its own
# settings, those of the gauge it shares its records with, or its
# catalogue's), GAUGE_SOAK_SCENARIO and GAUGE_BENCH_SWEEPS.
function(shown_gauge_settings target module shares records_dir picture soak)
  set(sweeps ${ARGN})
  if(picture)
    get_filename_component(settings ${picture} ABSOLUTE)
  elseif(shares)
    get_target_property(settings ${shares}_module GAUGE_SETTINGS)
  else()
    get_target_property(name ${module} GAUGE_MODULE_NAME)
    set(settings ${CMAKE_CURRENT_BINARY_DIR}/${name}_picture.scn)
    gauge_default_picture_settings(${settings} ${records_dir})
  endif()
  if(shares AND NOT soak)
    get_target_property(soak ${shares}_module GAUGE_SOAK_SCENARIO)
  endif()
  if(shares AND NOT sweeps)
    get_target_property(sweeps ${shares}_module GAUGE_BENCH_SWEEPS)
  endif()
  foreach(file ${settings} ${soak})
    get_filename_component(file ${file} ABSOLUTE)
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "add_gauge(${target}): ${file} does not exist")
    endif()
  endforeach()
  if(soak)
    get_filename_component(soak ${soak} ABSOLUTE)
  endif()
  foreach(sweep ${sweeps})
    if(NOT sweep MATCHES "^0x[0-9A-Fa-f]+=[-+0-9.]+$")
      message(FATAL_ERROR "add_gauge(${target}): BENCH_SWEEPS item \"${sweep}\" is not <VAR>=<STEP>, e.g. 0x2D=1")
    endif()
  endforeach()
  set_target_properties(${module} PROPERTIES GAUGE_SETTINGS ${settings}
    GAUGE_SOAK_SCENARIO "${soak}" GAUGE_BENCH_SWEEPS "${sweeps}")
endfunction()

# record_gauge(<target> <records dir> <module name> <art> <on sheet>
#              <not shipped>): the gauge's record, on its target, in every
# tree (gauge_records.cmake).
function(record_gauge target records_dir module art on_sheet not_shipped)
  add_gauge_record(${target} gauge)
  set_gauge_record(${target} FOLDER ${CMAKE_CURRENT_SOURCE_DIR})
  set_gauge_record(${target} RECORDS_DIR ${records_dir})
  set_gauge_record(${target} MODULE_NAME ${module})
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(in_folders FALSE)
  if(folder IN_LIST GAUGE_FOLDERS)
    set(in_folders TRUE)
  endif()
  set_gauge_record(${target} IN_FOLDERS ${in_folders})
  set(shipped TRUE)
  if(not_shipped)
    set(shipped FALSE)
  endif()
  set_gauge_record(${target} SHIPPED ${shipped})
  if(art)
    get_filename_component(art ${art} ABSOLUTE)
  endif()
  set_gauge_record(${target} ART "${art}")
  set(on_project_sheet FALSE)
  if(on_sheet)
    set(on_project_sheet TRUE)
  endif()
  set_gauge_record(${target} ON_PROJECT_SHEET ${on_project_sheet})
endfunction()

function(add_gauge target)
  cmake_parse_arguments(G "${GAUGE_OPTION_KEYWORDS}" "${GAUGE_VALUE_KEYWORDS}" "${GAUGE_LIST_KEYWORDS}" ${ARGN})
  if(NOT G_MODULE)
    message(FATAL_ERROR "add_gauge(${target}): give the module's name, MODULE <file name without .gau>")
  endif()
  check_gauge_module_name(${G_MODULE})
  # The folder of the gauge's records, headers, catalogue and tests: its
  # own, or that of the gauge it shares them with.
  set(shared_dir ${CMAKE_CURRENT_SOURCE_DIR})
  if(G_SHARES)
    gauge_record(kind ${G_SHARES} RECORD_KIND)
    if(NOT kind STREQUAL "gauge")
      message(FATAL_ERROR "add_gauge(${target}): SHARES ${G_SHARES}: no gauge of that name comes before it in GAUGE_FOLDERS")
    endif()
    gauge_record(shared_dir ${G_SHARES} FOLDER)
  endif()
  if(GAUGE_TARGET STREQUAL "tools")
    # The gauge's record: the tools tree builds no code of it.
    add_custom_target(${target})
    record_gauge(${target} ${shared_dir} ${G_MODULE} "${G_ART}" "${G_ON_PROJECT_SHEET}" "${G_NOT_SHIPPED}")
    if(G_ART)
      add_gauge_art(${G_ART} ${shared_dir})
      # The art names its bitmaps from the gauge's header, by the frame's rule
      # for icon states.
      target_include_directories(gauge_art_registry PRIVATE ${CMAKE_SOURCE_DIR}/frame)
    endif()
    return()
  endif()

  if(G_SHARES AND NOT G_SOURCES)
    get_target_property(sources ${G_SHARES} SOURCES)
    foreach(source ${sources})
      get_filename_component(source ${source} ABSOLUTE BASE_DIR ${shared_dir})
      list(APPEND G_SOURCES ${source})
    endforeach()
  endif()
  add_library(${target} STATIC ${G_SOURCES})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${shared_dir})
  target_link_libraries(${target} PUBLIC gauge_frame PRIVATE gauge_code_flags)
  record_gauge(${target} ${shared_dir} ${G_MODULE} "${G_ART}" "${G_ON_PROJECT_SHEET}" "${G_NOT_SHIPPED}")
  # The module's name, for the gauge header and the tests that read it.
  target_compile_definitions(${target} PUBLIC GAUGE_MODULE_NAME="${G_MODULE}")

  if(NOT GAUGE_TARGET STREQUAL "windows")
    return()
  endif()
  set(art_dir "")
  set(version_texts "")
  if(NOT G_RESOURCES)
    set(G_RESOURCES ${CMAKE_CURRENT_BINARY_DIR}/${G_MODULE}.rc)
    write_gauge_resources(${G_RESOURCES} ${G_MODULE} "${G_ART}" "${G_VERSION_TEXTS}" version_texts)
  endif()
  if(G_ART)
    set(art_dir ${GAUGE_ART_OUT}/${target})
    set_source_files_properties(${G_RESOURCES} PROPERTIES OBJECT_DEPENDS ${art_dir}/bitmaps.stamp)
  endif()
  set(output_dir ${GAUGE_DIST_DIR})
  if(G_NOT_SHIPPED)
    set(output_dir ${CMAKE_BINARY_DIR}/test-modules)
  endif()

  set(def ${CMAKE_CURRENT_BINARY_DIR}/${G_MODULE}.def)
  file(CONFIGURE OUTPUT ${def} CONTENT
"LIBRARY \"${G_MODULE}.gau\"
EXPORTS
  Linkage DATA
  ImportTable DATA
")
  set(module ${target}_module)
  # A loadable module: no import library is written for it.
  add_library(${module} MODULE ${G_SOURCES} ${G_RESOURCES} ${def})
  target_include_directories(${module} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${shared_dir} ${art_dir})
  target_link_libraries(${module} PRIVATE gauge_frame gauge_code_flags)
  target_compile_definitions(${module} PRIVATE GAUGE_MODULE_NAME="${G_MODULE}")
  add_dependencies(${module} build_machine_tools)
  check_gauge_catalogues(${target} ${shared_dir})
  gauge_imports(libraries stated_imports ${target} ${G_IMPORTS})
  link_gauge_module(${module} ${G_MODULE} ${libraries})
  set(import_dlls ${libraries})
  list(TRANSFORM import_dlls TOUPPER)
  list(TRANSFORM import_dlls APPEND .dll)
  set_target_properties(${module} PROPERTIES
    OUTPUT_NAME ${G_MODULE} PREFIX "" SUFFIX ".gau"
    LIBRARY_OUTPUT_DIRECTORY ${output_dir}
    RUNTIME_OUTPUT_DIRECTORY ${output_dir}
    ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    LINKER_LANGUAGE CXX
    GAUGE_MODULE_NAME ${G_MODULE} GAUGE_LIBRARY_NAME ${G_MODULE}.gau GAUGE_IMPORT_DLLS "${import_dlls}"
    GAUGE_STATED_IMPORTS "${stated_imports}" GAUGE_VERSION_TEXTS "${version_texts}"
    GAUGE_CATALOGUE_DIR ${shared_dir})

  gauge_record(in_folders ${target} IN_FOLDERS)
  if(in_folders)
    shown_gauge_settings(${target} ${module} "${G_SHARES}" ${shared_dir} "${G_PICTURE}" "${G_SOAK_SCENARIO}"
      ${G_BENCH_SWEEPS})
    if(G_ANIMATION)
      get_filename_component(G_ANIMATION ${G_ANIMATION} ABSOLUTE)
      if(NOT EXISTS ${G_ANIMATION})
        message(FATAL_ERROR "add_gauge(${target}): ${G_ANIMATION} does not exist")
      endif()
      set_gauge_record(${target} ANIMATION ${G_ANIMATION})
    endif()
  endif()
  if(NOT G_NOT_SHIPPED)
    remember_for_size_report(${module} ${G_MODULE} "${G_SOURCES};${G_RESOURCES};${def}" "${art_dir}" "${libraries}")
  endif()
endfunction()

# add_gauge_test_subfolders(<name> [SHARED]): tests/<name>/ of every gauge
# folder that has one (art, fuzz, cost), for the tree that builds that kind
# of test, and tests/pinned/<name>/, a shipped gauge's own values. Each is
# added with GAUGE_UNDER_TEST (the gauge's target) and GAUGE_UNDER_TEST_DIR
# (the folder of its tests). SHARED: also for each gauge that SHARES
# another's tests (its art, say); without it a shared folder's tests run
# for the gauge of the folder alone (the same routines need no second run).
function(add_gauge_test_subfolders name)
  cmake_parse_arguments(S "SHARED" "" "" ${ARGN})
  gauge_records(gauges gauge)
  foreach(GAUGE_UNDER_TEST ${gauges})
    gauge_record(folder ${GAUGE_UNDER_TEST} FOLDER)
    gauge_record(GAUGE_UNDER_TEST_DIR ${GAUGE_UNDER_TEST} RECORDS_DIR)
    if(NOT folder STREQUAL GAUGE_UNDER_TEST_DIR AND NOT S_SHARED)
      continue()
    endif()
    file(RELATIVE_PATH gauge ${PROJECT_SOURCE_DIR} ${folder})
    foreach(tests tests tests/pinned)
      if(EXISTS ${GAUGE_UNDER_TEST_DIR}/${tests}/${name}/CMakeLists.txt)
        add_subdirectory(${GAUGE_UNDER_TEST_DIR}/${tests}/${name} ${CMAKE_BINARY_DIR}/${gauge}/${tests}/${name})
      endif()
    endforeach()
  endforeach()
endfunction()
