# The warnings every target of ours is built with. Targets that want more ask
# for it beside this one.
add_library(gauge_warnings INTERFACE)
target_compile_options(gauge_warnings INTERFACE -Wall -Wextra)
