// The engine start panel, module Zub.Igniter: the start controls of a
// twin-engine aircraft. Per engine a two-position lever, an icon that follows
// the engine's switch variable, and two labels, SHUT DOWN and START, whose
// mouse areas make the host send that engine's event. The gauge keeps no
// state: a click only sends an event, and a lever moves when the host's
// variable changes.
#pragma once
#include <array>

#include "gauge_frame.h"

// The element tree: the face, then over it the right and the left switch.
extern StaticElement start_panel_face;
extern ElementHeader* start_panel_face_children[];
extern IconElement right_switch;
extern IconElement left_switch;

extern ElementHeader* start_panel_elements[];
// Outer region, the four label areas, end of region, end of list.
extern std::array<MouseArea, 7> start_panel_mouse_areas;
extern GaugeHeader start_panel_header;

extern "C" ModuleLinkage Linkage;

// A switch icon's state from its variable: 1.0 for the lever toward START,
// 0.0 toward SHUT DOWN.
double GAUGE_CALL switch_state(ModuleVariable* variable);
