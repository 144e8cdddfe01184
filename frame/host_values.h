// The plain numbers a gauge hands to the host as they are, named once. The
// host alone interprets them; a gauge never tests them. Each name says where
// the gauges of this system use the value.
#pragma once
#include <cstdint>

#include "mouse_area.h"

// --- image_flags of an element ----------------------------------------------
// Every element with a bitmap carries 0x4000 | 0x0001; the string has neither.
inline constexpr uint32_t kImageBitmap = 0x4001;          // a bitmap drawn where it stands: faces, cards, icons
inline constexpr uint32_t kImageTurnedBitmap = 0x4003;    // adds 0x0002: needles, sliders, switch icons
inline constexpr uint32_t kImageLayeredFace = 0x400D;     // adds 0x0008 | 0x0004: a face under needles and a cover
inline constexpr uint32_t kImageLayeredCover = 0x400F;    // adds 0x0008 | 0x0004 | 0x0002: a cover over needles
inline constexpr uint32_t kImageText = 0x0004;            // a string: no bitmap

// --- text_format of a string: the Windows text-drawing flags ----------------
// The gauges here use the first three; the host reads them all.
inline constexpr uint32_t kTextFormatCentred = 0x01;            // left when neither centred nor right
inline constexpr uint32_t kTextFormatVerticallyCentred = 0x04;  // top when neither this nor bottom
inline constexpr uint32_t kTextFormatSingleLine = 0x20;         // vertical alignment counts only with it
inline constexpr uint32_t kTextFormatRight = 0x02;
inline constexpr uint32_t kTextFormatBottom = 0x08;
inline constexpr uint32_t kTextFormatNoClip = 0x100;
inline constexpr uint32_t kTextFormatCalcRect = 0x400;  // measures instead of drawing
inline constexpr uint32_t kTextFormatNoPrefix = 0x800;  // '&' is a character, not an underline mark
// One line centred in its box, as every readout here is drawn.
inline constexpr uint32_t kTextCentredLine =
    kTextFormatCentred | kTextFormatVerticallyCentred | kTextFormatSingleLine;

// --- mouse areas (no cursor and no help id: mouse_area.h) --------------------
// mouse_flags: an event area the host sends its event_id for on a click; a
// region whose handler the host calls on a click.
inline constexpr uint32_t kMouseClickSendsEvent = 0x20000000;
inline constexpr uint32_t kMouseClickCallsHandler = 0x20200000;
