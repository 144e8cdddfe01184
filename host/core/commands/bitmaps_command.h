// gaugehost bitmaps MODULE DIR [--transparent]: every bitmap resource of a
// module file as a PNG, for a painter to start from. It needs no Windows:
// the resources are read from the file (module/file_bitmap_resources.h),
// so the module's code never runs and the command is the same everywhere.
//
// Nothing the user has is lost: when any file it would write exists, it
// writes none; each file is made new, never opened over one that appeared
// meanwhile.
#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "commands/command_line.h"
#include "drawing/canvas.h"

// "0100.png" for resource 0x100: four lower-case hex digits, as the art
// generator names its bitmaps, so that a folder lists them in resource order.
std::string bitmap_png_name(uint32_t number);

struct BitmapFile {
  uint32_t number;
  std::string name;  // bitmap_png_name(number)
  Bitmap bitmap;
};

// Every bitmap of the module file `file` read from `path`, decoded, in
// resource order. Throws HostError naming the path for a file that is no
// module, has no bitmap resource, or holds a broken one.
std::vector<BitmapFile> module_bitmap_files(std::span<const uint8_t> file, const std::string& path);

// Writes each bitmap into `folder` (made if missing) as a PNG, pure black
// fully transparent with `black_see_through`, and hands `wrote` a line per
// file once it is written: "bitmap 0x0100, 256 x 256: DIR/0100.png".
// Throws HostError, before anything is written, naming the first file that
// exists.
void write_bitmap_files(const std::vector<BitmapFile>& bitmaps, const std::string& folder, bool black_see_through,
                        const std::function<void(const std::string&)>& wrote);

int bitmaps_command(const CommandLine& line);
