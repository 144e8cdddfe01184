// ZEPT_NAVDIAL, the navigation indicator: a compass card turned so that the
// selected course stands under the top index, a three-digit course readout,
// course and glide-slope deviation bars, TO/FROM triangles, GS and NAV flags,
// a BC lamp, and a course knob whose halves each send one simulator event.
//
// Almost everything is data the host reads: the ten-element tree under
// `nav_face`, four module-level variables, `nav_failures` and
// `nav_mouse_areas`. The host calls the nine routines below through those
// records; each removes its own arguments (GAUGE_CALL).
#pragma once
#include <array>
#include <cstdint>

#include "gauge_frame.h"

// --- records, in the order of the tree ---------------------------------------

extern GaugeHeader nav_header;

extern StaticElement nav_face;
extern StringElement course_readout;
extern NeedleElement course_card;
extern IconElement nav_flag_icon;
extern IconElement bc_lamp_icon;
extern IconElement gs_flag_icon;
extern IconElement from_icon;
extern IconElement to_icon;
extern SliderElement course_bar;
extern SliderElement glide_slope_bar;

extern FailureEntry nav_failures[];
// The whole gauge, the two halves of the course knob, three ends of region
// and the end of list.
extern std::array<MouseArea, 7> nav_mouse_areas;

// The module-level variables, refreshed by the frame after the element tree
// in this order; the annunciator callbacks read them as the last lookup left
// them.
extern ModuleVariable nav_module_variables[];
extern ModuleVariable& gs_signal_var;   // 0x2C, f64: glide-slope signal
extern ModuleVariable& to_from_var;     // 0x2B, s32: 0 clear, 1 TO, 2 FROM
extern ModuleVariable& nav_status_var;  // 0x2A, bits 0x01 0x04 0x40
extern ModuleVariable& nav_flags_var;   // 0x2E, bits 0x08 0x80

extern "C" ModuleLinkage Linkage;

// --- module-wide state --------------------------------------------------------

// The TO and FROM latches, 0 or 1: shared by every installation of the gauge
// in one loaded module and never reset.
extern uint32_t to_latch;
extern uint32_t from_latch;

// --- routines -----------------------------------------------------------------

// Annunciator states (VariableCallback). Each stores its state in the record
// it is given and returns it, except the triangles while blanked.
double GAUGE_CALL to_icon_state(ModuleVariable* icon_variable);
double GAUGE_CALL from_icon_state(ModuleVariable* icon_variable);
double GAUGE_CALL gs_flag_state(ModuleVariable* icon_variable);
double GAUGE_CALL bc_lamp_state(ModuleVariable* icon_variable);
double GAUGE_CALL nav_flag_state(ModuleVariable* icon_variable);

// Course card (ValueCallback): 360 minus the selected course, unwrapped,
// rounded once to an f64 whatever the x87 precision the host set.
double GAUGE_CALL card_rotation(double course_degrees);

// Course readout (ValueCallback): writes the course as "%03d" text into
// `course_readout`'s host buffer and returns the course unchanged.
double GAUGE_CALL course_readout_text(double course_degrees);

// Course knob halves (MouseHandler): each sends one event with value 1.
uint32_t GAUGE_CALL course_knob_left(uint32_t host_value_1, uint32_t host_value_2);
uint32_t GAUGE_CALL course_knob_right(uint32_t host_value_1, uint32_t host_value_2);
