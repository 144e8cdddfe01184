#include <stdexcept>

#include "art_registry.h"

namespace art {

IndexedImage render(const BitmapArt& art) {
  Draft draft(art.width, art.height);
  art.draw(draft);
  if (cairo_status(draft.cr()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(cairo_status_to_string(cairo_status(draft.cr())));
  return quantise(draft);
}

}  // namespace art
