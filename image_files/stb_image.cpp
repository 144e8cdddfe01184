// The image reader's implementation, from Debian's libstb-dev: library code,
// kept in a unit of its own so that the static analysis of ours leaves it out.
// Only the two formats the project reads: PNG, and BMP as the era's editors
// wrote it.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_BMP
#define STBI_NO_STDIO
#include <stb_image.h>
