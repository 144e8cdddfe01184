// The painted VOR's bitmap resources: the records name them, the art
// table paints or draws them.
#pragma once
#include <cstdint>

#include "face_size.h"
#include "icon_state_bitmap.h"

inline constexpr uint32_t kFaceBitmap = 0x1000;    // dial, dots, readout window and knob
inline constexpr FaceSize kFaceSize = {200, 200};  // the face bitmap's, the gauge's size in pixels
inline constexpr uint32_t kFlagBitmap = 0x2000;    // 36 x 16: states 0 OFF, 1 TO, 2 FR
inline constexpr uint32_t kNeedleBitmap = 0x3000;  // 126 x 5, pointing right from its pivot at (0, 2)
