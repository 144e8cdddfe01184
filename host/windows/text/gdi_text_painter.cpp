/*
 * Paints string elements onto a canvas, keeping one box of GDI objects and finished pixels per
 * element address. paint makes the box anew when the style differs, redraws it when only the text
 * differs, and then copies the kept pixels out in either case. A redraw tries the glyph set first
 * and falls back on DrawText into the box's DIB.
 */
#include "gdi_text_painter.h"

#include <algorithm>

#include "base/host_error.h"
#include "host_values.h"

GdiTextPainter::GdiBox::GdiBox(const BoxStyle& style) : style_(style) {
  int w = style.width, h = style.height;
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB};
  void* bits = nullptr;
  dc_ = CreateCompatibleDC(nullptr);
  bitmap_ = dc_ ? CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
  // The destructor does not run when a constructor throws, so the device context is released here.
  if (!dc_ || !bitmap_) {
    if (dc_) DeleteDC(dc_);
    throw HostError("GDI cannot make a " + std::to_string(w) + " x " + std::to_string(h) + " text box");
  }
  bits_ = static_cast<const uint32_t*>(bits);
  char face[LF_FACESIZE] = {};
  // At most LF_FACESIZE - 1 bytes go into the zeroed buffer, so the name ends in a null even when
  // the record's field is full.
  std::memcpy(face, style.font_face, std::min(sizeof face - 1, sizeof style.font_face));
  // A positive height asks for the cell height, a negative one would ask for the character height
  // without internal leading.
  font_ = CreateFontA(h, 0, 0, 0, static_cast<int>(style.font_weight), FALSE, FALSE, FALSE,
                      static_cast<DWORD>(style.charset & 0xFF), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                      NONANTIALIASED_QUALITY, DEFAULT_PITCH, face);
  old_bitmap_ = SelectObject(dc_, bitmap_);
  old_font_ = SelectObject(dc_, font_);
  background_ = CreateSolidBrush(style.background_colour & 0xFFFFFF);
  SetBkMode(dc_, TRANSPARENT);
  SetTextColor(dc_, style.text_colour & 0xFFFFFF);
  // Made last: the glyph set measures and draws at once, and needs the font, colours and
  // background mode already set.
  glyphs_ = std::make_unique<GdiGlyphSet>(dc_, background_);
}

GdiTextPainter::GdiBox::~GdiBox() {
  glyphs_.reset();
  // GDI does not delete an object that is still selected, so the old font and bitmap go back in
  // before the box's own are deleted.
  SelectObject(dc_, old_font_);
  SelectObject(dc_, old_bitmap_);
  DeleteObject(background_);
  DeleteObject(font_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

bool GdiTextPainter::GdiBox::draw(const char* text, std::vector<uint32_t>& pixels) {
  // kTextFormatCalcRect would measure instead of draw.
  const UINT format = style_.text_format & ~kTextFormatCalcRect;
  if (glyphs_->assemble(text, format, style_.width, style_.height, pixels)) return true;
  RECT box{0, 0, style_.width, style_.height};
  // The DIB still holds the last text drawn this way, which the transparent text mode would let
  // show through.
  FillRect(dc_, &box, background_);
  DrawTextA(dc_, text, -1, &box, format);
  GdiFlush();
  // A 32-bit DIB pixel reads as 0x00RRGGBB, the canvas's own form.
  pixels.resize(size_t(style_.width) * style_.height);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = bits_[i] & 0xFFFFFF;
  return false;
}

void GdiTextPainter::redraw(Box& box, const char* text) {
  if (box.gdi->draw(text, box.pixels))
    ++assembled_;
  else
    ++drawn_;
  box.text = text;
}

void GdiTextPainter::paint(Canvas& canvas, const StringElement& string, const char* text) {
  int w = string.width, h = string.height;
  if (w <= 0 || h <= 0) return;
  BoxStyle style{w, h, string.text_colour, string.background_colour, string.font_weight, string.charset,
                 string.text_format, {}};
  std::memcpy(style.font_face, string.font_face, sizeof style.font_face);
  Box& box = boxes_[&string];
  if (!box.gdi || !(box.style == style)) {
    // The old objects go before the new ones are made. If making them throws, gdi stays null and
    // the next paint tries again.
    box.gdi.reset();
    box.gdi = std::make_unique<GdiBox>(style);
    box.style = style;
    redraw(box, text);
  } else if (box.text != text) {
    redraw(box, text);
  }
  const std::vector<uint32_t>& pixels = box.pixels;
  // Pixels lie row by row: in a box 100 wide, x = 3 and y = 2 is pixels[203]. Positions are
  // widened to 64 bits so that adding the offset cannot overflow.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      canvas.put(int64_t{string.header.position.x} + x, int64_t{string.header.position.y} + y, pixels[size_t(y) * w + x]);
}
