// Where a gauge's records put things on its face, checked against the face
// and the dial they belong to rather than against typed-in numbers: every
// element's bitmap, every needle's pivot and scale point, every string's box
// and every mouse area inside the face; a mouse list whose regions open and
// close in order; a needle whose scale points lie on its dial at its marks.
// Each check adds its failures to the running test, naming the record.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

#include "dial_geometry.h"
#include "element_records.h"
#include "module_records.h"
#include "mouse_area.h"

struct PixelSize {
  int32_t width, height;
};

// The mouse list: a region first, every region closed by an end-of-region
// entry, event areas only inside an open region, the end of the list last,
// within 1000 entries. With a face size, every area that states a size
// lies inside the face (a region of 0 x 0 is the whole gauge).
void expect_mouse_list_well_formed(const MouseArea* list, PixelSize face = {0, 0});

// The size of a bitmap by its resource number, or {0, 0} for none.
using BitmapSizes = std::function<PixelSize(uint32_t resource)>;

// Every element of the tree on the face: a static's, an icon's (each state)
// or a slider's bitmap at rest, from its position less its offset; a
// needle's pivot and each point of its scale, and its offset and reference
// point inside its own bitmap; a string's box. Every bitmap the tree names
// must have a size.
void expect_elements_on_face(const GaugeHeader& header, PixelSize face, const BitmapSizes& bitmap_size);

// The needle turns about the dial's pivot and each point of its scale lies on
// the dial at its mark's angle and radius, in the order of the marks: the
// point the art draws its tick at.
void expect_needle_on_dial(const NeedleElement& needle, const Dial& dial, std::span<const DialMark> marks);
