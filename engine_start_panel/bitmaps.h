// The engine start panel's bitmap resources: the records name them, the art
// draws them.
#pragma once
#include <cstdint>

#include "face_size.h"
#include "icon_state_bitmap.h"

inline constexpr uint32_t kPanelFaceBitmap = 0x1000;  // the panel and its lettering
inline constexpr FaceSize kPanelFaceSize = {327, 317};  // the face bitmap's, the gauge's size in pixels
inline constexpr uint32_t kLeverBitmap = 0x2000;      // 80 x 88, thrown left; state 1 thrown right, mirrored
