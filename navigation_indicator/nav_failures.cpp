// The failure list every element of the gauge names: (key, action) pairs
// handed to the host as they are, ended by an all-zero entry.
#include "navigation_indicator.h"

constinit FailureEntry nav_failures[] = {
    {.key = 1, .action = 2},
    {.key = 10, .action = 1},
    {.key = 0, .action = 0},  // end of list
};
