// The two fuel flow dials, stated once for the records and the art: each
// needle's pivot, and the outer end of each painted tick that is a point of
// its scale table (face pixels, 302 x 302, y downward). The records make
// the needles' tables from them, adding the end stop; the art paints the
// ticks between them. The points are read off the face, not computed, so
// the rear dial is the front one mirrored about x 149 only to a pixel.
#pragma once
#include <cstdint>

#include "dial_geometry.h"

struct TickEnd {
  int32_t x, y;  // face pixels
  double value;  // gallons per hour
};

// Left-hand dial "F", clockwise on the screen: 0 at the lower left, 15
// level on the left, 22 at the top.
inline constexpr DialPivot kFrontPivot = {132, 152};
inline constexpr TickEnd kFrontTickEnds[] = {
    {85, 235, 0.0}, {75, 227, 5.0}, {57, 204, 10.0}, {44, 150, 15.0}, {73, 84, 20.0}, {86, 73, 22.0}};

// Right-hand dial "R", counter-clockwise on the screen: 0 at the lower
// right, 22 at the top.
inline constexpr DialPivot kRearPivot = {166, 152};
inline constexpr TickEnd kRearTickEnds[] = {
    {213, 235, 0.0}, {222, 229, 5.0}, {240, 206, 10.0}, {254, 151, 15.0}, {225, 86, 20.0}, {211, 75, 22.0}};

// Where each needle stops: a pixel past its 22 tick, toward the other dial.
inline constexpr DialPivot kFrontEndStop = {87, 73};
inline constexpr DialPivot kRearEndStop = {208, 73};
