// The navigation indicator's bitmap resources: the records name them, the
// art draws them. Each icon shows its first bitmap in state 0 and the next
// (icon_state_bitmap) in state 1.
#pragma once
#include <cstdint>

#include "face_size.h"
#include "icon_state_bitmap.h"

inline constexpr uint32_t kNavFaceBitmap = 0x1000;       // the dial, dots, index and knob
inline constexpr FaceSize kNavFaceSize = {302, 302};  // the face bitmap's, the gauge's size in pixels
inline constexpr uint32_t kCourseCardBitmap = 0x2000;    // 256 x 256, the compass card
inline constexpr uint32_t kCourseBarBitmap = 0x3000;     // 5 x 135
inline constexpr uint32_t kGlideSlopeBarBitmap = 0x3100; // 135 x 5
inline constexpr uint32_t kToIconBitmap = 0x4100;        // state 0 blank, 1 triangle pointing up
inline constexpr uint32_t kFromIconBitmap = 0x4210;      // state 0 blank, 1 triangle pointing down
inline constexpr uint32_t kGsFlagBitmap = 0x4320;        // state 0 red GS flag, 1 blank
inline constexpr uint32_t kBcLampBitmap = 0x4450;        // state 0 lamp lit, 1 lamp dark
inline constexpr uint32_t kNavFlagBitmap = 0x4540;       // state 0 blank, 1 red NAV flag
