// The fuel flow indicator's bitmap resources: the records name them, the
// art draws them.
#pragma once
#include <cstdint>

#include "face_size.h"

inline constexpr uint32_t kFuelFlowFaceBitmap = 0x00FF;  // both dials and the band
inline constexpr FaceSize kFuelFlowFaceSize = {302, 302};  // the face bitmap's, the gauge's size in pixels
inline constexpr uint32_t kFuelFlowNeedleBitmap = 0x1000;  // 78 x 13, pointing right from (0, 6)
inline constexpr uint32_t kCentreCoverBitmap = 0x1010;   // 89 x 257, the band and the GAL/HR oval
