#include "lettering.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace art {
namespace {

constexpr const char* font_dir = "/usr/share/fonts/truetype/liberation/";
constexpr double design_size = 100.0;  // text is laid out at this size, then scaled
// A pixel the ink touches at all is blended with at least this coverage: a mask value of 26, about
// 0.1, becomes 0.3.
constexpr double least_edge_coverage = 0.3;

const char* file_of(Typeface face) {
  switch (face) {
    case Typeface::sans: return "LiberationSans-Regular.ttf";
    case Typeface::sans_bold: return "LiberationSans-Bold.ttf";
    case Typeface::narrow_bold: return "LiberationSansNarrow-Bold.ttf";
  }
  return "";
}

// Loads each font on first use and keeps it for the life of the process, as the Cairo face goes on
// using the FreeType face behind it. A failed load throws with the slot still null, so the next
// call tries again. The array needs one slot for each Typeface value.
cairo_font_face_t* font_face(Typeface face) {
  static FT_Library library = [] {
    FT_Library lib;
    if (FT_Init_FreeType(&lib) != 0) throw std::runtime_error("cannot start FreeType");
    return lib;
  }();
  static std::array<cairo_font_face_t*, 3> faces{};
  cairo_font_face_t*& slot = faces[static_cast<int>(face)];
  if (!slot) {
    std::string path = std::string(font_dir) + file_of(face);
    FT_Face ft_face;
    if (FT_New_Face(library, path.c_str(), 0, &ft_face) != 0)
      throw std::runtime_error("cannot read font " + path + " (Debian package fonts-liberation)");
    slot = cairo_ft_font_face_create_for_ft_face(ft_face, FT_LOAD_NO_HINTING);
  }
  return slot;
}

void use_font(cairo_t* cr, Typeface face) {
  cairo_set_font_face(cr, font_face(face));
  cairo_set_font_size(cr, design_size);
  cairo_font_options_t* options = cairo_font_options_create();
  // With hinting of shapes and metrics off, an outline laid out at the design size keeps its
  // proportions at any scale.
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

// Owns its path: whoever receives an Outline must release it with cairo_path_destroy.
struct Outline {
  cairo_path_t* path;
  double x0, y0, x1, y1;  // ink extents at the design size
};

// Measures from a baseline starting at (0, 0), so ink above the baseline has negative y. Leaves
// the context with this font set and an empty path.
Outline outline(cairo_t* cr, Typeface face, std::string_view text) {
  use_font(cr, face);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  // Cairo needs a terminated string, which a string_view does not promise.
  std::string s(text);
  cairo_text_path(cr, s.c_str());
  Outline o{};
  cairo_fill_extents(cr, &o.x0, &o.y0, &o.x1, &o.y1);
  o.path = cairo_copy_path(cr);
  cairo_new_path(cr);
  return o;
}

}  // namespace

void letter_in_box(Draft& draft, Typeface face, std::initializer_list<std::string_view> lines,
                   PixelBox box, Rgb colour, double gap, double stroke) {
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, draft.width(), draft.height());
  cairo_t* cr = cairo_create(mask);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);

  std::vector<Outline> outlines;
  double ink_height = 0, widest = 0;
  for (std::string_view line : lines) {
    outlines.push_back(outline(cr, face, line));
    ink_height += outlines.back().y1 - outlines.back().y0;
    widest = std::max(widest, outlines.back().x1 - outlines.back().x0);
  }
  // The ink is fitted a quarter pixel inside the box on every side: the edge
  // pixels are then well covered and their outer neighbours not at all. A
  // stroke round the outlines reaches half its width beyond them.
  const double inset = 0.25 + stroke / 2;
  const double inner_width = box.width() - 2 * inset, inner_height = box.height() - 2 * inset;
  const double sx = inner_width / widest;
  const double sy = (inner_height - gap * (static_cast<double>(outlines.size()) - 1)) / ink_height;
  double top = box.y0 + inset;
  for (const Outline& o : outlines) {
    double left = box.x0 + inset + (inner_width - (o.x1 - o.x0) * sx) / 2;
    cairo_identity_matrix(cr);
    cairo_translate(cr, left, top);
    cairo_scale(cr, sx, sy);
    cairo_translate(cr, -o.x0, -o.y0);
    cairo_new_path(cr);
    cairo_append_path(cr, o.path);
    if (stroke > 0) {
      cairo_fill_preserve(cr);
      cairo_identity_matrix(cr);  // a round pen in pixels, whatever the letters' scale
      cairo_set_line_width(cr, stroke);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke(cr);
    } else {
      cairo_fill(cr);
    }
    top += (o.y1 - o.y0) * sy + gap;
    cairo_path_destroy(o.path);
  }
  cairo_destroy(cr);
  cairo_surface_flush(mask);

  const unsigned char* data = cairo_image_surface_get_data(mask);
  const int stride = cairo_image_surface_get_stride(mask);
  for (int y = std::max(0, box.y0 - 1); y <= std::min(draft.height() - 1, box.y1 + 1); ++y)
    for (int x = std::max(0, box.x0 - 1); x <= std::min(draft.width() - 1, box.x1 + 1); ++x)
      if (unsigned coverage = data[y * stride + x]; coverage > 0)
        draft.blend_pixel(x, y, colour, std::max(coverage / 255.0, least_edge_coverage));
  cairo_surface_destroy(mask);
}

void letter_at(Draft& draft, Typeface face, std::string_view text, double cx, double cy,
               double cap_height, double angle, Rgb colour, double anchor_x) {
  cairo_t* cr = draft.cr();
  cairo_save(cr);
  Outline capital = outline(cr, face, "H");
  cairo_path_destroy(capital.path);
  Outline o = outline(cr, face, text);
  const double scale = cap_height / (capital.y1 - capital.y0);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle * std::numbers::pi / 180.0);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -(o.x0 + (o.x1 - o.x0) * anchor_x), -(o.y0 + o.y1) / 2);
  cairo_new_path(cr);
  cairo_append_path(cr, o.path);
  draft.set_colour(colour);
  cairo_fill(cr);
  cairo_path_destroy(o.path);
  cairo_restore(cr);
}

}  // namespace art
