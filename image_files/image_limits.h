// The largest side of any picture the project reads, draws or writes: a
// painted bitmap, a bitmap resource gaugehost reads from a module, a
// canvas, a panel, a PNG file. One of 8192 x 8192 already takes 64 MiB at
// 4 bytes a pixel, more than the simulator's machines had to give a panel.
#pragma once

inline constexpr int kLargestImageSide = 8192;
