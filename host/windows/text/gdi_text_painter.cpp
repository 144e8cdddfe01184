#include "gdi_text_painter.h"

#include <algorithm>
#include <cstring>

#include "base/host_error.h"
#include "host_values.h"

GdiTextPainter::GdiTextPainter()
    : boxes_([this](const TextBoxStyle& style) { return std::make_unique<GdiBox>(style, assembled_); }) {}

GdiTextPainter::GdiBox::GdiBox(const TextBoxStyle& style, size_t& assembled) : style_(style), assembled_(assembled) {
  int w = style.width, h = style.height;
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB};
  void* bits = nullptr;
  dc_ = CreateCompatibleDC(nullptr);
  bitmap_ = dc_ ? CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
  if (!dc_ || !bitmap_) {
    if (dc_) DeleteDC(dc_);
    throw HostError("GDI cannot make a " + std::to_string(w) + " x " + std::to_string(h) + " text box");
  }
  bits_ = static_cast<const uint32_t*>(bits);
  char face[LF_FACESIZE] = {};
  std::memcpy(face, style.font_face, std::min(sizeof face - 1, sizeof style.font_face));
  font_ = CreateFontA(h, 0, 0, 0, static_cast<int>(style.font_weight), FALSE, FALSE, FALSE,
                      static_cast<DWORD>(style.charset & 0xFF), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                      NONANTIALIASED_QUALITY, DEFAULT_PITCH, face);
  old_bitmap_ = SelectObject(dc_, bitmap_);
  old_font_ = SelectObject(dc_, font_);
  background_ = CreateSolidBrush(style.background_colour & 0xFFFFFF);
  SetBkMode(dc_, TRANSPARENT);
  SetTextColor(dc_, style.text_colour & 0xFFFFFF);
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

void GdiTextPainter::GdiBox::draw(const char* text, std::vector<uint32_t>& pixels) {
  // kTextFormatCalcRect would measure instead of draw.
  const UINT format = style_.text_format & ~kTextFormatCalcRect;
  if (glyphs_->assemble(text, format, style_.width, style_.height, pixels)) {
    ++assembled_;
    return;
  }
  RECT box{0, 0, style_.width, style_.height};
  FillRect(dc_, &box, background_);
  DrawTextA(dc_, text, -1, &box, format);
  GdiFlush();
  // A 32-bit DIB pixel reads as 0x00RRGGBB, the canvas's own form.
  pixels.resize(size_t(style_.width) * style_.height);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = bits_[i] & 0xFFFFFF;
}
