// The course card's turn, clockwise in degrees, that brings the selected
// course under the top index. No wrapping: 400 gives -40, -10 gives 370.
#include "navigation_indicator.h"

double GAUGE_CALL card_rotation(double course_degrees) { return 360.0 - course_degrees; }
