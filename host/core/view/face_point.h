// Where the pointer is on the face: the viewer draws each face pixel as a
// `scale` x `scale` block from the top left corner of its face control.
#pragma once
#include <optional>

#include "element_records.h"

// The face pixel under pixel (x, y) of the face control, for a face of
// `face_width` x `face_height` pixels; none outside the face.
std::optional<FacePoint> face_point(int x, int y, int scale, int face_width, int face_height);
