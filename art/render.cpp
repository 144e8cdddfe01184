/*
 * Runs one bitmap's draw routine on a new picture and returns the result reduced to indexed
 * colour.
 */
#include <stdexcept>

#include "art_registry.h"

namespace art {

IndexedImage render(const BitmapArt& art) {
  Picture picture(art.width, art.height);
  art.draw(picture);
  // A cairo context keeps its first error, so one check after drawing is enough.
  if (cairo_status(picture.cr()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(cairo_status_to_string(cairo_status(picture.cr())));
  return quantise(picture);
}

}  // namespace art
