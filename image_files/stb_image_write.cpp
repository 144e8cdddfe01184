// The PNG writer's implementation, from Debian's libstb-dev: library code,
// kept in a unit of its own so that the static analysis of ours leaves it out.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
