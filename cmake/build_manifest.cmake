# build/<tree>/manifest.tsv: what the tree built, for the scripts, which
# read it through scripts/lib/manifest.sh alone. One fact a line, its
# fields separated by tabs, the kind of fact first:
#   module FILE FOLDER TARGET   a module of a gauge of GAUGE_FOLDERS: its
#                               file, its folder (relative to the checkout)
#                               and its target
#   deliverable FILE            a module written to dist/, in the order of
#                               GAUGE_FOLDERS
#   settings FILE SCENARIO      the `set` lines that move the faces of a
#                               module or a panel away from rest
#   soak_scenario FILE SCENARIO played before and after a module's soak
#   bench_sweep FILE VAR=STEP   a variable scripts/bench turns every frame
#                               (one fact a sweep)
#   panel FILE                  a panel file panels/ states, in its order
#   render_arguments FILE ARGS  a file of render's arguments but -o, one a
#                               line, that draw the module's or the panel's
#                               picture (scripts/watch --render)
#   picture MADE COMMITTED      a picture the tree draws (gauge_renders,
#   animation MADE COMMITTED    gauge_animations, panel_pictures) and where
#                               its committed copy lies (scripts/docs)
#   size_report FILE            the deliverables' size report
#   release FILE                the release zip
#   fuzz_target FILE CORPUS MAX_LEN SEEDS   a libFuzzer target, its kept
#                               corpus, its longest input and its folder of
#                               further seeds (or nothing)
#   routine_cost DRIVER MODULE ROUTINES     a routine cost driver, its
#                               module's name and the routines it counts,
#                               separated by spaces
# No field holds a tab or a line end, and only the last may be empty.

# gauge_manifest_fact(<kind> <field>...): one fact, written with the rest
# once every folder is read. Fields may hold generator expressions.
function(gauge_manifest_fact kind)
  list(JOIN ARGN "\t" fields)
  set_property(GLOBAL APPEND_STRING PROPERTY GAUGE_MANIFEST_FACTS "${kind}\t${fields}\n")
endfunction()

function(write_build_manifest)
  get_property(facts GLOBAL PROPERTY GAUGE_MANIFEST_FACTS)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/manifest.tsv CONTENT "${facts}")
endfunction()
