// Draws a string element with GDI: the box at `position`, `width` x
// `height`, filled with `background_colour`; the text in `text_colour` with
// a font of the record's face name, weight and character set whose cell is
// the box's height, not antialiased; DrawText with the record's flags.
#pragma once
#include "element_host.h"

class GdiTextPainter : public TextPainter {
 public:
  void paint(Canvas& canvas, const StringElement& string, const char* text) override;
};
