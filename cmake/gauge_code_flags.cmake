# Flags for the code that goes into a module: gauge records and routines and
# the frame. The Windows build targets the Pentium-class machines of the
# host's era with x87 floating point, no exceptions, no unwind tables and no
# runtime; the native build keeps the sanitizers that its preset switches on.
add_library(gauge_code_flags INTERFACE)
target_compile_options(gauge_code_flags INTERFACE
  -Wall -Wextra -Wno-missing-field-initializers -Werror=return-type
  -fno-exceptions -fno-rtti)
if(GAUGE_TARGET STREQUAL "windows")
  target_compile_options(gauge_code_flags INTERFACE
    -march=pentium -mfpmath=387 -mno-sse
    -Os -fno-asynchronous-unwind-tables -fno-unwind-tables -fno-stack-protector
    -ffile-prefix-map=${CMAKE_SOURCE_DIR}=.)
endif()
