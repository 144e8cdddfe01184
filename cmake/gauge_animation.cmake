# Each gauge may show itself moving: the scenario its add_gauge() names as
# ANIMATION, in its folder, played by `gaugehost run --record` with its
# module (a bare `load` loads it) and its catalogue files, every frame
# recorded at GAUGE_ANIMATION_SCALE and made an animated GIF
# (scripts/lib/record-animation). A deliverable's animation lies beside its
# picture, docs/<MODULE>.gif; any other gauge's in its own folder,
# animation.gif. The target gauge_animations makes them all into
# animations/ of the build tree, and scripts/docs copies each where it
# belongs (an `animation` fact of the manifest, build_manifest.cmake). Like
# the pictures, it runs gaugehost, so it is no part of the default build.
#
# Test <folder's name>_animation_is_current checks the committed animation
# against what the scenario draws now, so `ctest -R <folder>` runs it with
# the gauge's other tests.

# Each face pixel once: at twice the size a card turned every frame costs
# four times the bytes.
set(GAUGE_ANIMATION_SCALE 1)

# Once every gauge is known (finish_gauge_build, Windows build): the rules,
# the target and the checks, each animation written to its gauge's record.
function(add_gauge_animations)
  gauge_records(gauges gauge WITH IN_FOLDERS ANIMATION)
  set(made "")
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/animations ${CMAKE_BINARY_DIR}/animation_check)
  foreach(gauge ${gauges})
    gauge_showing(${gauge} gif animation.gif)
    gauge_record(scenario ${gauge} ANIMATION)
    set(run ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:gaugehost> run ${scenario}
      --module $<TARGET_FILE:${module}> ${catalogues} --scale ${GAUGE_ANIMATION_SCALE})
    set(record bash ${CMAKE_SOURCE_DIR}/scripts/lib/record-animation)
    set(gif ${CMAKE_BINARY_DIR}/animations/${name}.gif)
    add_custom_command(OUTPUT ${gif}
      COMMAND ${record} ${CMAKE_BINARY_DIR}/animations/${name}-frames ${gif} ${run}
      DEPENDS gaugehost ${module} ${scenario} ${CMAKE_SOURCE_DIR}/scripts/lib/record-animation
        ${CMAKE_SOURCE_DIR}/scripts/lib/animate
      COMMENT "gaugehost run --record ${name}"
      VERBATIM)
    list(APPEND made ${gif})
    set_gauge_record(${gauge} ANIMATION_MADE ${gif})
    set_gauge_record(${gauge} ANIMATION_COMMITTED ${committed})

    # Frames and GIF of their own, so that the check and scripts/docs may
    # run at once.
    set(check ${CMAKE_BINARY_DIR}/animation_check/${name})
    add_is_current_test(${folder}_animation_is_current COMMITTED ${committed} DRAWN ${check}.gif
      COMMAND ${record} ${check}-frames ${check}.gif ${run})
  endforeach()
  add_custom_target(gauge_animations DEPENDS ${made})
endfunction()
