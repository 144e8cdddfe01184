// The PNG reader's implementation, from Debian's libstb-dev, for the tests
// that read back what gaugehost wrote: library code, kept in a unit of its
// own so that the static analysis of ours leaves it out.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>
