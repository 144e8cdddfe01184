/*
 * Paints string elements by way of kept pixels. paint compares what the record and text now ask
 * for with what the kept box was drawn from, calls draw_box on a difference, and copies the pixels
 * to the canvas. The GDI objects last for one draw_box call; only the pixels stay.
 */
#include "gdi_text_painter.h"

#include <windows.h>

#include <cstring>

#include "host_error.h"

void GdiTextPainter::paint(Canvas& canvas, const StringElement& string, const char* text) {
  int w = string.width, h = string.height;
  if (w <= 0 || h <= 0) return;
  BoxInput input{w, h, string.text_colour, string.background_colour, string.font_weight, string.charset,
                 string.text_format, {}, text};
  std::memcpy(input.font_face, string.font_face, sizeof input.font_face);
  // Boxes are keyed by the record's address, so one element keeps one box, replaced when any input
  // differs.
  auto it = boxes_.find(&string);
  if (it == boxes_.end() || !(it->second.input == input))
    it = boxes_.insert_or_assign(&string, Box{input, draw_box(string, text)}).first;
  const std::vector<uint32_t>& pixels = it->second.pixels;
  // Rows are w pixels long: with w 40, x 3 and y 2 the index is 83. The sum is made in 64 bits, as
  // a position near the int32 limit would overflow.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      canvas.put(int64_t{string.header.position.x} + x, int64_t{string.header.position.y} + y, pixels[size_t(y) * w + x]);
}

std::vector<uint32_t> GdiTextPainter::draw_box(const StringElement& string, const char* text) {
  int w = string.width, h = string.height;
  BITMAPINFO info{};
  // The negative height makes the rows run top-down, as paint indexes them.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB};
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!dc || !bitmap) {
    if (dc) DeleteDC(dc);
    throw HostError("GDI cannot make a " + std::to_string(w) + " x " + std::to_string(h) + " text box");
  }
  char face[LF_FACESIZE] = {};
  // At most 31 bytes are copied into the zeroed array, so the name stays terminated.
  std::memcpy(face, string.font_face, std::min(sizeof face - 1, sizeof string.font_face));
  // A positive height asks for the cell height, not the character height.
  HFONT font = CreateFontA(h, 0, 0, 0, static_cast<int>(string.font_weight), FALSE, FALSE, FALSE,
                           static_cast<DWORD>(string.charset & 0xFF), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           NONANTIALIASED_QUALITY, DEFAULT_PITCH, face);
  HGDIOBJ old_bitmap = SelectObject(dc, bitmap);
  HGDIOBJ old_font = SelectObject(dc, font);
  // The mask clears the high byte, which in a COLORREF can select a palette form.
  HBRUSH background = CreateSolidBrush(string.background_colour & 0xFFFFFF);
  RECT box{0, 0, w, h};
  FillRect(dc, &box, background);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, string.text_colour & 0xFFFFFF);
  // DT_CALCRECT would measure instead of draw.
  DrawTextA(dc, text, -1, &box, string.text_format & ~static_cast<UINT>(DT_CALCRECT));
  // GDI may batch its drawing; the bits are complete only after the flush.
  GdiFlush();
  // A 32-bit DIB pixel reads as 0x00RRGGBB, the canvas's own form.
  const auto* drawn = static_cast<const uint32_t*>(bits);
  std::vector<uint32_t> pixels(size_t(w) * h);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = drawn[i] & 0xFFFFFF;
  // The old objects go back first, since GDI objects should not be deleted while selected. The
  // bits go with the bitmap, hence the copy above.
  SelectObject(dc, old_font);
  SelectObject(dc, old_bitmap);
  DeleteObject(background);
  DeleteObject(font);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return pixels;
}
