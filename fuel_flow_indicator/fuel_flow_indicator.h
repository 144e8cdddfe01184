// The dual fuel flow indicator, module ZEPT_GPHDUAL: one face with two
// needles over two mirrored non-linear scales in gallons per hour, the
// left-hand dial "F" for the front engine, the right-hand dial "R" for the
// rear engine. The gauge is all data: the host reads the two variables and
// turns the needles through their scale tables.
#pragma once
#include <array>
#include <iterator>

#include "dial.h"
#include "gauge_frame.h"

// Scale tables, a mark at each tick end of the dial and the end stop, and
// the failure list of the face and both needles.
extern std::array<ScalePoint, std::size(kFrontTickEnds) + 1> front_scale;
extern std::array<ScalePoint, std::size(kRearTickEnds) + 1> rear_scale;
extern FailureEntry fuel_flow_failures[];

// The element chain: face, rear needle, front needle, centre cover, each
// drawn over the one before.
extern StaticElement fuel_flow_face;
extern ElementHeader* fuel_flow_face_children[];
extern NeedleElement rear_needle;
extern ElementHeader* rear_needle_children[];
extern NeedleElement front_needle;
extern ElementHeader* front_needle_children[];
extern StaticElement centre_cover;

extern ElementHeader* fuel_flow_elements[];
// Outer region, end of region, end of list: the help id over the gauge.
extern std::array<MouseArea, 3> fuel_flow_mouse_areas;
extern GaugeHeader fuel_flow_header;

extern "C" ModuleLinkage Linkage;
