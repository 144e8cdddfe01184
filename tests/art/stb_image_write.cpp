// The PNG and BMP writer that makes the painted tests' fixtures, from
// Debian's libstb-dev: library code, in a unit of its own.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
