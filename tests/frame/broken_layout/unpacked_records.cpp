// Must not compile on the Windows build: without the records' packing, the
// f64 fields that the host reads at offsets 4 bytes off an 8-byte boundary
// move, and the layout checks stop the build.
#define GAUGE_RECORDS_BEGIN
#define GAUGE_RECORDS_END
#include "element_records.h"
