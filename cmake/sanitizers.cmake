# AddressSanitizer and UndefinedBehaviorSanitizer, stated once. The native
# tree builds everything with them (the fuzz tree adds libFuzzer's coverage
# to the code it explores); the tools tree gives them to finish_module's
# tests through the gauge_sanitizers target.
set(GAUGE_SANITIZER_FLAGS
  -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)

add_library(gauge_sanitizers INTERFACE)
target_compile_options(gauge_sanitizers INTERFACE ${GAUGE_SANITIZER_FLAGS})
target_link_options(gauge_sanitizers INTERFACE ${GAUGE_SANITIZER_FLAGS})

# sanitize_everything(): every target of this tree from here on.
macro(sanitize_everything)
  add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:${GAUGE_SANITIZER_FLAGS}>")
  add_link_options(${GAUGE_SANITIZER_FLAGS})
endmacro()
