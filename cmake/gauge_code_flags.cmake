# Flags for the code that goes into a module: gauge records and routines and
# the frame. A module targets the Pentium-class machines of the host's era
# with x87 floating point, no exceptions, no unwind tables and no runtime.
# The routine cost build measures the gauge code with these very flags; the
# native test build keeps its sanitizers instead.
add_library(gauge_code_flags INTERFACE)
target_link_libraries(gauge_code_flags INTERFACE gauge_warnings)
target_compile_options(gauge_code_flags INTERFACE
  -Werror=return-type
  -fno-exceptions -fno-rtti)
if(GAUGE_TARGET STREQUAL "windows" OR GAUGE_ROUTINE_COST)
  target_compile_options(gauge_code_flags INTERFACE
    -march=pentium -mfpmath=387 -mno-sse
    -Os -fno-asynchronous-unwind-tables -fno-unwind-tables -fno-stack-protector
    -ffile-prefix-map=${CMAKE_SOURCE_DIR}=.)
endif()
