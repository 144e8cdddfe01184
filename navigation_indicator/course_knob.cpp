// The two halves of the course knob. Each call sends exactly one event with
// value 1; what the event does to the course is the host's.
#include "navigation_indicator.h"

namespace {

constexpr uint32_t kCourseKnobLeftEvent = 0x1007E;
constexpr uint32_t kCourseKnobRightEvent = 0x1007F;

}  // namespace

uint32_t GAUGE_CALL course_knob_left(uint32_t, uint32_t) {
  panel_services()->send_event(kCourseKnobLeftEvent, 1);
  return 0;
}

uint32_t GAUGE_CALL course_knob_right(uint32_t, uint32_t) {
  panel_services()->send_event(kCourseKnobRightEvent, 1);
  return 0;
}
