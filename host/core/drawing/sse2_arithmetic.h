// Marks a routine whose double arithmetic runs in SSE2 rather than on the
// x87, whose conversions to integers switch its rounding mode each time:
// where GCC builds gaugehost for a 32-bit processor, the routines that turn
// pictures work out numbers for every row. Clang, which builds the fuzz
// targets, takes no such mark per routine; there it only enables SSE2.
#pragma once

#if defined(__clang__)
#define SSE2_ARITHMETIC __attribute__((target("sse2")))
#else
#define SSE2_ARITHMETIC __attribute__((target("sse2,fpmath=sse")))
#endif
