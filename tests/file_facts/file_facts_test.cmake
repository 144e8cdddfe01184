# What file_facts says of a panel and a scenario, read back by include():
# paths quoted with spaces, with backslashes and whole ones; each module
# once; and a refusal as the reader words it.
#   cmake -DTOOL=<file_facts> -DWORK=<dir> -P file_facts_test.cmake
cmake_minimum_required(VERSION 3.25)
set(dir "${WORK}/my panels")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${dir})

function(expect what got expected)
  if(NOT "${got}" STREQUAL "${expected}")
    message(FATAL_ERROR "${what}:\n  expected \"${expected}\"\n  got      \"${got}\"")
  endif()
endfunction()

file(WRITE "${dir}/two.panel" [=[
panel 400 200   # a comment
catalogue "sims\my sim.catalogue"
gauge nav "my gauges/nav.gau" at=0,0
gauge nav2 my\gauges\..\gauges\nav.gau at=100,0
gauge again "my gauges/nav.gau" at=200,0
gauge twin /srv/a;b.gau
]=])
execute_process(COMMAND ${TOOL} panel ${WORK}/panel.cmake "${dir}/two.panel" RESULT_VARIABLE status ERROR_VARIABLE error)
expect("file_facts panel" "${status}:${error}" "0:")
include(${WORK}/panel.cmake)
expect("the gauge lines" "${panel_gauge_lines}" "3;4;5;6")
list(GET panel_modules 0 first)
expect("a quoted module" "${first}" "${dir}/my gauges/nav.gau")
list(GET panel_modules 1 second)
expect("a module with backslashes" "${second}" "${dir}/my/gauges/../gauges/nav.gau")
list(GET panel_modules 2 third)
expect("a module named again" "${third}" "${first}")
list(GET panel_modules 3 fourth)
expect("a whole module path holding a ;" "${fourth}" "/srv/a;b.gau")
list(GET panel_modules_as_written 1 second)
expect("a module as written" "${second}" "my\\gauges\\..\\gauges\\nav.gau")
expect("the catalogue line" "${panel_catalogue_lines}" "2")
expect("the catalogue" "${panel_catalogues}" "${dir}/sims/my sim.catalogue")
expect("the catalogue as written" "${panel_catalogues_as_written}" "sims\\my sim.catalogue")

file(WRITE "${dir}/play.scn" "# plays the panel\r\nload C:\\gauges\\nav.gau\r\npanel \"two.panel\"\r\ntick 2\r\n")
execute_process(COMMAND ${TOOL} scenario-panels ${WORK}/scenario.cmake "${dir}/play.scn" RESULT_VARIABLE status)
expect("file_facts scenario-panels" "${status}" 0)
include(${WORK}/scenario.cmake)
expect("the scenario's panels" "${scenario_panels}" "${dir}/two.panel")

file(WRITE "${dir}/bad.panel" "panel 10 10\ngauge a \"my gauges/a.gau\n")
execute_process(COMMAND ${TOOL} panel ${WORK}/bad.cmake "${dir}/bad.panel" RESULT_VARIABLE status ERROR_VARIABLE error)
expect("a refused panel" "${status}:${error}" "1:${dir}/bad.panel:2: column 9 opens a quote that is not closed\n")
if(EXISTS ${WORK}/bad.cmake)
  message(FATAL_ERROR "a refused panel left ${WORK}/bad.cmake")
endif()
