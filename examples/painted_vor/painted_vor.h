// PAINTED_VOR, the painted VOR: the course indicator's VOR head with its
// face and needle painted in an image editor (face.png, needle.png) instead
// of drawn in code. Its deviation needle hangs from a pivot at the top of the
// dial and swings over an arc of dots, with a TO/FROM flag window, the
// selected course as three digits, and an OBS knob whose halves turn the
// course down and up.
//
// One of each thing a gauge is made of: a needle with a scale table from its
// dial (dial.h), an icon whose state a routine decides, a string that a
// routine writes, and mouse areas that make the host send simulator events.
#pragma once
#include <array>
#include <iterator>

#include "dial.h"
#include "gauge_frame.h"

// --- records, in the order of the tree -----------------------------------------
// A list's entry count here is that of its list in records.cpp, end entry
// included: records.cpp checks each list's end while compiling and stops the
// build on a count that disagrees.
extern GaugeHeader painted_vor_header;
// The needle's table: a point on each dot of the dial, -127 to 127.
extern std::array<ScalePoint, std::size(kDeviationMarks)> deviation_scale;
extern StaticElement painted_vor_face;
extern std::array<ElementHeader*, 4> painted_vor_face_children;
extern StringElement course_readout;
extern IconElement to_from_flag;
extern NeedleElement deviation_needle;
extern ElementHeader* painted_vor_elements[];
// The whole gauge, and inside it the two halves of the OBS knob.
extern std::array<MouseArea, 5> painted_vor_mouse_areas;

extern "C" ModuleLinkage Linkage;

// --- routines --------------------------------------------------------------------
// The flag window's state from the to/from variable (VariableCallback):
// 1.0 TO, 2.0 FROM, 0.0 OFF for every other code.
double GAUGE_CALL to_from_flag_state(ModuleVariable* variable);

// The course readout's text (ValueCallback): writes the course's whole
// degrees as three digits into `course_readout`'s host buffer, "---" for a
// course outside 0 to 360, and returns the course unchanged.
double GAUGE_CALL course_readout_text(double course_degrees);
