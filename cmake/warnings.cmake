# The warnings every target of ours is built with, as errors, so that a
# clean build stays free of them. Third-party code (googletest, stb) is not
# built with these. Targets that want more ask for it beside this one.
add_library(gauge_warnings INTERFACE)
target_compile_options(gauge_warnings INTERFACE -Wall -Wextra -Werror)
