// Calling convention and packing shared by every routine and record that
// crosses between a gauge module and its host.
//
// Every such routine removes its own stack arguments (stdcall). Every such
// record is packed to 4 bytes: the host lays f64 fields at offsets that are
// multiples of 4, while the Windows ABI would align them to 8.
#pragma once

#if defined(__i386__)
#define GAUGE_CALL __attribute__((stdcall))
#else
#error "gauge modules and their hosts are 32-bit x86 programs"
#endif

// A test defines these empty first to show that the layout checks catch
// records laid out without the packing.
#ifndef GAUGE_RECORDS_BEGIN
#define GAUGE_RECORDS_BEGIN _Pragma("pack(push, 4)")
#define GAUGE_RECORDS_END _Pragma("pack(pop)")
#endif
