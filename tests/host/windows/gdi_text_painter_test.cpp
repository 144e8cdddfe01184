// gaugehost's string painter against DrawText itself, under Wine: for each
// box style (the records' own and one per alignment, colour, weight and
// face worth telling apart) and each text, the box the painter gives, most
// of them put together from glyph images, must equal pixel for pixel the
// box that one fill and one DrawText draw into a fresh device context.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gdi_text_painter.h"

namespace {

struct Style {
  const char* what;
  int32_t width, height;
  uint32_t text_colour, background_colour;
  const char* face;
  uint32_t weight, charset, format;
  // Whether texts of plain characters are expected to come from glyphs.
  bool glyphs;
};

// DT_SINGLELINE with each alignment; the records use 0x25, centred both ways.
constexpr uint32_t kLine = DT_SINGLELINE;
const Style kStyles[] = {
    {"the navigation readout", 60, 23, 0x0000FF00, 0x00000000, "Arial", 400, 1, 0x25, true},
    {"the example's readout", 60, 22, 0x00FFFFFF, 0x00000000, "Arial", 700, 1, 0x25, true},
    {"top left", 61, 23, 0x0000FF00, 0x00000000, "Arial", 400, 1, kLine | DT_LEFT | DT_TOP, true},
    {"top centre", 61, 20, 0x0000FF00, 0x00000000, "Arial", 400, 1, kLine | DT_CENTER | DT_TOP, true},
    {"top right", 61, 20, 0x0000FF00, 0x00000000, "Arial", 400, 1, kLine | DT_RIGHT | DT_TOP, true},
    {"vcentre left", 45, 17, 0x0000FF00, 0x00000000, "Arial", 400, 1, kLine | DT_LEFT | DT_VCENTER, true},
    {"vcentre right", 45, 16, 0x0000FF00, 0x00000000, "Arial", 400, 1, kLine | DT_RIGHT | DT_VCENTER, true},
    {"bottom left", 33, 15, 0x0000FF00, 0x00000000, "Arial", 400, 1, kLine | DT_LEFT | DT_BOTTOM, true},
    {"bottom centre", 33, 14, 0x0000FF00, 0x00000000, "Arial", 400, 1, kLine | DT_CENTER | DT_BOTTOM, true},
    {"bottom right", 33, 14, 0x0000FF00, 0x00000000, "Arial", 400, 1, kLine | DT_RIGHT | DT_BOTTOM, true},
    {"no clipping, no prefixes", 40, 18, 0x0000FF00, 0x00000000, "Arial", 400, 1,
     0x25 | DT_NOCLIP | DT_NOPREFIX, true},
    {"colours of three different channels", 60, 23, 0x00336699, 0x00102030, "Arial", 400, 1, 0x25, true},
    {"a serif face, tall", 80, 41, 0x0000FFFF, 0x00400000, "Times New Roman", 400, 0, 0x25, true},
    {"a fixed-pitch face, small", 30, 9, 0x00FFFFFF, 0x00000000, "Courier New", 400, 0, 0x25, true},
    {"several lines: DrawText's own", 60, 23, 0x0000FF00, 0x00000000, "Arial", 400, 1, DT_CENTER, false},
    {"word breaks: DrawText's own", 60, 23, 0x0000FF00, 0x00000000, "Arial", 400, 1, 0x25 | DT_WORDBREAK, false},
};

// Every digit, the readout's texts for every whole course, and texts that
// are empty, one character, wider than any box, or of the other printable
// characters.
std::vector<std::string> texts() {
  std::vector<std::string> all{"", "7", "W", " ", "88888888888888", "-12.5", "Hello, World!", "ij|_^", "AV To",
                               " ~`{}[]@#$%*()", "!\"'+,/:;<=>?\\"};
  for (char d = '0'; d <= '9'; ++d) all.emplace_back(1, d);
  for (int course = 0; course < 360; ++course) {
    char text[4];
    std::snprintf(text, sizeof text, "%03d", course);
    all.emplace_back(text);
  }
  return all;
}

// What DrawText draws: the box filled, then the text, in a fresh context.
std::vector<uint32_t> drawn_by_drawtext(const Style& s, const std::string& text) {
  HDC dc = CreateCompatibleDC(nullptr);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), s.width, -s.height, 1, 32, BI_RGB};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HFONT font = CreateFontA(s.height, 0, 0, 0, int(s.weight), FALSE, FALSE, FALSE, s.charset, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH, s.face);
  HBRUSH fill = CreateSolidBrush(s.background_colour);
  HGDIOBJ old_bitmap = SelectObject(dc, bitmap), old_font = SelectObject(dc, font);
  RECT box{0, 0, s.width, s.height};
  FillRect(dc, &box, fill);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, s.text_colour);
  DrawTextA(dc, text.c_str(), -1, &box, s.format);
  GdiFlush();
  std::vector<uint32_t> pixels(static_cast<const uint32_t*>(bits),
                               static_cast<const uint32_t*>(bits) + size_t(s.width) * s.height);
  for (uint32_t& p : pixels) p &= 0xFFFFFF;
  SelectObject(dc, old_font);
  SelectObject(dc, old_bitmap);
  DeleteObject(fill);
  DeleteObject(font);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return pixels;
}

StringElement record_of(const Style& s) {
  StringElement record{};
  record.header.kind = kStringElement;
  record.width = s.width, record.height = s.height;
  record.text_colour = s.text_colour, record.background_colour = s.background_colour;
  std::strncpy(record.font_face, s.face, sizeof record.font_face - 1);
  record.font_weight = s.weight, record.charset = s.charset, record.text_format = s.format;
  return record;
}

// The first differing pixel, for the message.
std::string first_difference(const std::vector<uint32_t>& expected, const std::vector<uint32_t>& got, int32_t width) {
  for (size_t i = 0; i < expected.size(); ++i)
    if (expected[i] != got[i]) {
      char line[96];
      std::snprintf(line, sizeof line, "at (%d, %d): DrawText 0x%06X, painter 0x%06X", int(i % width),
                    int(i / width), unsigned(expected[i]), unsigned(got[i]));
      return line;
    }
  return "none";
}

TEST(GdiTextPainter, DrawsEveryBoxAsDrawTextDoes) {
  const std::vector<std::string> all = texts();
  for (const Style& s : kStyles) {
    GdiTextPainter painter;
    const StringElement record = record_of(s);
    for (const std::string& text : all) {
      Canvas canvas(s.width, s.height);
      painter.paint(canvas, record, text.c_str());
      std::vector<uint32_t> expected = drawn_by_drawtext(s, text);
      ASSERT_EQ(canvas.pixels, expected) << s.what << ", \"" << text << "\": first difference "
                                         << first_difference(expected, canvas.pixels, s.width);
    }
    // Most texts must come from the glyphs, or the comparison above proves
    // nothing about them; a font's kerning pairs send a few to DrawText.
    const auto [assembled, drawn] = painter.painted_texts();
    if (s.glyphs)
      EXPECT_GT(assembled, 9 * drawn) << s.what << ": " << assembled << " from glyphs, " << drawn << " by DrawText";
    else
      EXPECT_EQ(assembled, 0u) << s.what << ": " << assembled << " from glyphs, " << drawn << " by DrawText";
  }
}

// Texts whose characters are not drawn one glyph each go to DrawText.
TEST(GdiTextPainter, LeavesMarksAndControlCharactersToDrawText) {
  const Style& readout = kStyles[0];
  const StringElement record = record_of(readout);
  for (const char* text : {"A&B", "&&", "a\tb", "1\n2", "caf\xE9"}) {
    GdiTextPainter painter;
    Canvas canvas(readout.width, readout.height);
    painter.paint(canvas, record, text);
    EXPECT_EQ(canvas.pixels, drawn_by_drawtext(readout, text)) << '"' << text << '"';
    EXPECT_EQ(painter.painted_texts().drawn, 1u) << '"' << text << "\" was not drawn by DrawText";
  }
}

}  // namespace
