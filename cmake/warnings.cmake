# The warnings every target of ours is built with, as errors, so that a
# clean build stays free of them. Third-party code (googletest, stb) is not
# built with these. Targets that want more ask for it beside this one.
# Records are declared with designated initialisers that name only the
# fields a role sets; the rest are zero by design, so that one warning of
# -Wextra is off.
add_library(gauge_warnings INTERFACE)
target_compile_options(gauge_warnings INTERFACE -Wall -Wextra -Werror -Wno-missing-field-initializers)
