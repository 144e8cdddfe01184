// The lists a gauge's records end with a marker the host reads up to: the
// mouse list (regions that open and close, then an end of list) and the child
// lists (element pointers, then null). A list that misses its marker still
// compiles as a plain array, and the host reads past it. A list passes
// through one of these helpers where it is declared:
//
//   constinit auto nav_mouse_areas = mouse_list(kNavFaceSize, { ...entries... });
//   constinit auto nav_face_children = child_list(&course_card.header, nullptr);
//
// A list that the gauge's header declares, because a record before it names
// it, is declared there with its entry count, `extern std::array<MouseArea, 5>
// my_mouse_areas;`, and defined with the header's type:
// `constinit decltype(my_mouse_areas) my_mouse_areas = mouse_list(kFaceSize, {...});`.
//
// The helpers check the structure while compiling and return the entries
// unchanged, as a std::array laid out as the plain array was. A fault stops
// the compile in a call to a function whose name says what is wrong; GCC
// points at the gauge's records.cpp line of that list.
//
// mouse_list() also holds every region and event area to the face (the
// outermost region of no size stands for the whole face): one that covers
// no pixel of it cannot be right; one that runs past an edge, where no
// click lands, stops the compile too unless the list says so with
// PastTheFace::meant (a compile cannot warn).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "element_records.h"
#include "face_size.h"
#include "mouse_area.h"

// Never defined and not constexpr: reaching one while compiling is the error.
void mouse_list_has_no_end_entry();
void mouse_list_has_entries_after_its_end();
void mouse_region_left_open();
void mouse_region_closed_but_none_open();
void mouse_event_area_outside_every_region();
void mouse_entry_of_unknown_kind();
void mouse_area_covers_no_pixel_of_the_face();
void mouse_area_runs_past_the_face();
void child_list_has_no_null_end();
void child_list_has_null_before_its_end();

// Whether the records mean a mouse area to run past the face's edge.
enum class PastTheFace { refused, meant };

template <size_t N>
consteval std::array<MouseArea, N> mouse_list(FaceSize face, const MouseArea (&entries)[N],
                                              PastTheFace past = PastTheFace::refused) {
  size_t open_regions = 0;
  for (size_t i = 0; i < N; ++i) {
    const bool last = i + 1 == N;
    const MouseArea& a = entries[i];
    const bool whole_face = a.kind == kMouseRegion && open_regions == 0 && a.width == 0 && a.height == 0;
    if ((a.kind == kMouseRegion || a.kind == kMouseEventArea) && !whole_face) {
      const int64_t right = int64_t{a.x} + a.width, bottom = int64_t{a.y} + a.height;
      if (a.width <= 0 || a.height <= 0 || right <= 0 || bottom <= 0 || a.x >= face.width || a.y >= face.height)
        mouse_area_covers_no_pixel_of_the_face();
      if ((a.x < 0 || a.y < 0 || right > face.width || bottom > face.height) && past == PastTheFace::refused)
        mouse_area_runs_past_the_face();
    }
    switch (a.kind) {
      case kMouseEndOfList:
        if (!last) mouse_list_has_entries_after_its_end();
        if (open_regions != 0) mouse_region_left_open();
        break;
      case kMouseRegion:
        ++open_regions;
        break;
      case kMouseEndOfRegion:
        if (open_regions == 0) mouse_region_closed_but_none_open();
        --open_regions;
        break;
      case kMouseEventArea:
        if (open_regions == 0) mouse_event_area_outside_every_region();
        break;
      default:
        mouse_entry_of_unknown_kind();
    }
    if (last && entries[i].kind != kMouseEndOfList) mouse_list_has_no_end_entry();
  }
  std::array<MouseArea, N> list{};
  for (size_t i = 0; i < N; ++i) list[i] = entries[i];
  return list;
}

// The entries are checked by their types, not their values: a null written
// as `nullptr` is known while compiling, where an element's address may not
// be (a sanitizer build keeps `&element == nullptr` open until run time).
template <class... Entries>
consteval std::array<ElementHeader*, sizeof...(Entries)> child_list(Entries... entries) {
  constexpr bool is_null[] = {std::is_null_pointer_v<Entries>...};
  for (size_t i = 0; i + 1 < sizeof...(Entries); ++i)
    if (is_null[i]) child_list_has_null_before_its_end();
  if (!is_null[sizeof...(Entries) - 1]) child_list_has_no_null_end();
  return {entries...};
}
