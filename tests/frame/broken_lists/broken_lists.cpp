// Lists a gauge's records might get wrong, one per BROKEN_* case: each must
// stop the compile with the fault's name at the line of its list here.
#include "record_lists.h"

extern StaticElement face;
extern StaticElement needle;

constexpr FaceSize kFace = {100, 80};
constexpr MouseArea kWholeGauge{.kind = kMouseRegion, .cursor = kNoCursor};
constexpr MouseArea kKnobRegion{.kind = kMouseRegion, .width = 10, .height = 10, .cursor = kNoCursor};
constexpr MouseArea kKnobArea{.kind = kMouseEventArea, .width = 10, .height = 10, .cursor = kNoCursor};

#if defined(BROKEN_NO_END_ENTRY)
constinit auto areas = mouse_list(kFace, {kWholeGauge, kMouseEndOfRegionEntry});
#elif defined(BROKEN_ENTRY_AFTER_END)
constinit auto areas = mouse_list(kFace, {kWholeGauge, kMouseEndOfRegionEntry, kMouseEndOfListEntry, kWholeGauge});
#elif defined(BROKEN_REGION_LEFT_OPEN)
constinit auto areas = mouse_list(kFace, {kWholeGauge, kKnobRegion, kMouseEndOfRegionEntry, kMouseEndOfListEntry});
#elif defined(BROKEN_REGION_CLOSED_TWICE)
constinit auto areas =
    mouse_list(kFace, {kWholeGauge, kMouseEndOfRegionEntry, kMouseEndOfRegionEntry, kMouseEndOfListEntry});
#elif defined(BROKEN_EVENT_AREA_OUTSIDE)
constinit auto areas = mouse_list(kFace, {kKnobArea, kWholeGauge, kMouseEndOfRegionEntry, kMouseEndOfListEntry});
#elif defined(BROKEN_UNKNOWN_KIND)
constinit auto areas = mouse_list(kFace, {kWholeGauge, MouseArea{.kind = 4}, kMouseEndOfRegionEntry, kMouseEndOfListEntry});
#elif defined(BROKEN_CHILDREN_WITHOUT_NULL)
constinit auto children = child_list(&face.header, &needle.header);
#elif defined(BROKEN_CHILDREN_NULL_INSIDE)
constinit auto children = child_list(&face.header, nullptr, &needle.header, nullptr);
#endif
