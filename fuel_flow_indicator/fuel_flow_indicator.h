// The dual fuel flow indicator, module ZEPT_GPHDUAL: one face with two
// needles over two mirrored non-linear scales in gallons per hour, the
// left-hand dial "F" for the front engine, the right-hand dial "R" for the
// rear engine. The gauge is all data: the host reads the two variables and
// turns the needles through their scale tables.
#pragma once
#include "gauge_frame.h"

// Scale tables, seven marks each, and the failure list of the face and both
// needles.
extern ScalePoint front_scale[];
extern ScalePoint rear_scale[];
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
extern MouseArea fuel_flow_mouse_areas[];
extern GaugeHeader fuel_flow_header;

extern "C" ModuleLinkage Linkage;
