#include "in_program_port.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "base/number_text.h"
#include "fake_module.h"
#include "gauge/two_gauges.h"
#include "import_table.h"
#include "module_file/module_file_check.h"
#include "module_records.h"

extern "C" ModuleLinkage Linkage;                // the test gauge's
extern "C" ModuleLinkage three_needles_linkage;  // the altimeter's (three_needles.cpp)

namespace {

// The test program's own image, as the linker lays it out: code up to
// etext, then read-only data, data and zero fill up to end.
extern "C" char __executable_start, etext, end;

ModuleImage program_image() {
  auto begin = reinterpret_cast<uintptr_t>(&__executable_start);
  auto code_end = reinterpret_cast<uintptr_t>(&etext);
  auto data_end = reinterpret_cast<uintptr_t>(&end);
  return ModuleImage(begin, data_end - begin, {{begin, code_end, true}, {code_end, data_end, false}});
}

std::string source_file(const std::string& relative) { return std::string(GAUGE_SOURCE_DIR) + "/" + relative; }

std::vector<uint8_t> file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw HostError(path + ": cannot be read");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bitmaps a .rc file names (`NUMBER BITMAP "FILE"` lines, FILE
// relative to `folder`), decoded as a module's bitmap resources are: a
// .bmp file is the resource after a 14-byte file header.
class RcBitmaps : public BitmapSource {
 public:
  RcBitmaps(const std::string& rc, const std::string& folder) {
    std::ifstream in(rc);
    for (std::string line; std::getline(in, line);) {
      std::istringstream words(line);
      std::string number, type, file;
      if (!(words >> number >> type >> file) || type != "BITMAP") continue;
      files_[uint32_t(std::stoul(number, nullptr, 0))] = folder + "/" + file.substr(1, file.size() - 2);
    }
  }
  Bitmap load(uint32_t resource_id) override {
    auto it = files_.find(resource_id);
    if (it == files_.end()) throw HostError("bitmap resource " + hex(resource_id) + " is missing from the module");
    std::vector<uint8_t> bytes = file_bytes(it->second);
    if (bytes.size() < 14) throw HostError(it->second + ": too short for a bitmap file");
    return decode_bitmap_resource(std::span(bytes).subspan(14), "bitmap resource " + hex(resource_id));
  }
  // Each resource's size, the file's without its 14-byte header.
  std::vector<BitmapResource> resources() const {
    std::vector<BitmapResource> listed;
    for (const auto& [number, file] : files_)
      listed.push_back({.resource_id = number, .size = uint32_t(std::filesystem::file_size(file) - 14)});
    return listed;
  }

 private:
  std::map<uint32_t, std::string> files_;
};

class NoBitmaps : public BitmapSource {
 public:
  Bitmap load(uint32_t resource_id) override {
    throw HostError("bitmap resource " + hex(resource_id) + " is missing from the module");
  }
};

// The test gauge with a gauge_install that installs nothing: its records
// are the test gauge's but for that routine.
uint32_t GAUGE_CALL installs_nothing(uint32_t) { return 0; }
GaugeHeader no_install_header = [] {
  GaugeHeader header = *Linkage.gauges[0];
  header.gauge_install = installs_nothing;
  return header;
}();
ModuleLinkage no_install_linkage = [] {
  ModuleLinkage linkage = Linkage;
  linkage.gauges[0] = &no_install_header;
  return linkage;
}();

class TestGaugeFile : public ModuleFile {
 public:
  TestGaugeFile(std::string path, const std::string& rc, ModuleLinkage* linkage = &Linkage)
      : path_(std::move(path)), image_(program_image()), bitmaps_(rc, source_file("tests/host")), linkage_(linkage) {}
  const std::string& path() const override { return path_; }
  const ModuleImage& image() const override { return image_; }
  void* linkage() const override { return linkage_; }
  void* import_table() const override { return ImportTable; }
  BitmapSource& bitmaps() override { return bitmaps_; }
  std::vector<BitmapResource> bitmap_resources() const override { return bitmaps_.resources(); }

 private:
  std::string path_;
  ModuleImage image_;
  RcBitmaps bitmaps_;
  ModuleLinkage* linkage_;
};

class BrokenRecordsFile : public ModuleFile {
 public:
  explicit BrokenRecordsFile(std::string path)
      : path_(std::move(path)), records_(std::make_unique<FakeModule>()), image_(records_->image()) {
    records_->icon.state_count = 0;
  }
  const std::string& path() const override { return path_; }
  const ModuleImage& image() const override { return image_; }
  void* linkage() const override { return &records_->linkage; }
  void* import_table() const override { return records_->imports; }
  BitmapSource& bitmaps() override { return bitmaps_; }
  std::vector<BitmapResource> bitmap_resources() const override { return {}; }

 private:
  std::string path_;
  std::unique_ptr<FakeModule> records_;
  ModuleImage image_;
  NoBitmaps bitmaps_;
};

// The box in its background colour; the text is the tests' to read from
// the record.
class BoxPainter : public TextPainter {
 public:
  void paint(Canvas& canvas, const StringElement& s, const char*) override {
    ++painted_.drawn;
    for (int32_t y = 0; y < s.height; ++y)
      for (int32_t x = 0; x < s.width; ++x) {
        int32_t cx = s.header.position.x + x, cy = s.header.position.y + y;
        if (cx >= 0 && cy >= 0 && cx < canvas.width && cy < canvas.height)
          canvas.put(cx, cy, (s.background_colour & 0xFF) << 16 | (s.background_colour & 0xFF00) |
                                 (s.background_colour >> 16 & 0xFF));
      }
  }
  PaintedTexts painted_texts() const override { return painted_; }

 private:
  PaintedTexts painted_;
};

}  // namespace

std::unique_ptr<ModuleFile> InProgramPort::load(const std::string& path) {
  std::string name = path.substr(path.find_last_of("/\\") + 1);
  if (name == "host_test_gauge.gau")
    return std::make_unique<TestGaugeFile>(path, source_file("tests/host/gauge/host_test_gauge.rc"));
  if (name == "no_bitmaps.gau") return std::make_unique<TestGaugeFile>(path, "");
  if (name == "no_install.gau")
    return std::make_unique<TestGaugeFile>(path, source_file("tests/host/gauge/host_test_gauge.rc"), &no_install_linkage);
  if (name == "two_gauges.gau")
    return std::make_unique<TestGaugeFile>(path, source_file("tests/host/gauge/two_gauges.rc"),
                                           &two_gauges_linkage.linkage);
  if (name == "three_needles.gau")
    return std::make_unique<TestGaugeFile>(path, source_file("tests/host/gauge/three_needles.rc"), &three_needles_linkage);
  if (name == "broken_records.gau") return std::make_unique<BrokenRecordsFile>(path);
  check_module_file(path);
  throw HostError(path + ": no module of this name is linked into the test program");
}

std::unique_ptr<TextPainter> InProgramPort::text_painter() { return std::make_unique<BoxPainter>(); }

std::string host_scenarios_dir() { return source_file("tests/host/scenarios"); }
