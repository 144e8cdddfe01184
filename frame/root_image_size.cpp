/*
 * Defines the zeros that root_image_size points to when host_image is null.
 */
#include "root_image_size.h"

const int32_t no_root_image_size[2] = {0, 0};
