// Which way a needle points, in degrees clockwise on the face from the
// bitmap as drawn (y runs downward, so clockwise is the positive sense).
//
// Without a scale table the value shown is the turn itself. With one, the
// needle's bitmap points from its pivot to the right along its rows, and it
// is turned toward the face point of the table entry whose value equals the
// value shown; between two neighbouring entries (whichever order their
// values run in) the direction is interpolated linearly by value along the
// shorter arc; beyond the ends of the table it is held at the end entry.
#pragma once
#include <cstdint>

#include "element_records.h"

double needle_turn_degrees(FacePoint pivot, const ScalePoint* table, uint32_t count, double value);
