// gauge_art OUT_DIR: draws every gauge's bitmaps and writes, for each gauge,
// OUT_DIR/<gauge>/<resource number, 4 lower-case hex digits>.bmp,
// OUT_DIR/<gauge>/bitmaps.rc (the lines its resource script includes),
// OUT_DIR/<gauge>/contact_sheet.png, its own sheet, and
// OUT_DIR/<gauge>/bitmaps.stamp; OUT_DIR/contact_sheet.png, the project's
// sheet of the gauges that are on it (ON_PROJECT_SHEET), so a gauge of one's
// own changes no other sheet; and OUT_DIR/art.d, the painted files it read,
// for the build to run it again when one changes.
//
// Everything is drawn, and every painted file read, before anything is
// written: a bad file stops it with nothing written. A file is written only
// when its bytes change (to a temporary name, then renamed over the old),
// and a gauge's bitmaps.stamp only when one of its files changed, so that a
// changed painting rebuilds that gauge's module alone. The same sources,
// paintings and fonts give the same bytes. A line of an art table it cannot
// take stops it with that line named as a compiler names one
// (`ART_SOURCE:LINE: error: bitmap 0xNNNN: ...`).
#include <cstdio>
#include <deque>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "art_registry.h"
#include "art_table_lines.h"
#include "bmp_file.h"
#include "contact_sheet.h"
#include "painted_bitmap.h"
#include "resource_lines.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> bytes_of(const std::string& text) { return {text.begin(), text.end()}; }

std::vector<uint8_t> bytes_of(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes bytes to file unless it holds them already; true when it wrote.
bool write_if_changed(const fs::path& file, const std::vector<uint8_t>& bytes) {
  if (fs::exists(file) && bytes_of(file) == bytes) return false;
  const fs::path temporary = fs::path(file).concat(".new");
  art::write_file(temporary, bytes);
  fs::rename(temporary, file);
  return true;
}

// The sheets are PNG files drawn by Cairo: drawn into a temporary file, kept
// only if they differ.
bool write_sheet_if_changed(const fs::path& file, const std::vector<art::SheetEntry>& entries) {
  const fs::path temporary = fs::path(file).concat(".new.png");
  art::write_contact_sheet(temporary, entries);
  const bool changed = write_if_changed(file, bytes_of(temporary));
  fs::remove(temporary);
  return changed;
}

// One gauge's files, drawn and read, not yet written.
struct GaugeOutput {
  const art::NamedGaugeArt* gauge;
  std::map<std::string, std::vector<uint8_t>> files;  // by name in its folder
  std::vector<art::SheetEntry> sheet;
};

// A line of an art table that cannot be drawn; what() names the line.
struct TableLineError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// "ART_SOURCE:LINE: error: bitmap 0xNNNN: " for the table's entry at index,
// or without the line where the source cannot be read.
std::string table_line(const art::NamedGaugeArt& gauge, const std::vector<int>& lines, size_t index) {
  char line[64];
  const unsigned resource = gauge.art->bitmaps[index].resource;
  if (index < lines.size())
    std::snprintf(line, sizeof line, ":%d: error: bitmap 0x%04X: ", lines[index], resource);
  else
    std::snprintf(line, sizeof line, ": error: bitmap 0x%04X: ", resource);
  return gauge.source + std::string(line);
}

std::string make_rule(const fs::path& target, const std::vector<fs::path>& inputs) {
  auto escaped = [](const std::string& path) {
    std::string out;
    for (char c : path) {
      if (c == ' ' || c == '#' || c == '\\') out += '\\';
      out += c;
    }
    return out;
  };
  std::string rule = escaped(target.string()) + ":";
  for (const fs::path& input : inputs) rule += " \\\n  " + escaped(input.string());
  return rule + "\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: gauge_art OUT_DIR\n");
    return 2;
  }
  try {
    const fs::path out = argv[1];
    std::deque<art::IndexedImage> images;  // the sheets point into it: push_back keeps them in place
    std::vector<GaugeOutput> outputs;
    std::vector<fs::path> painted_files;
    for (const art::NamedGaugeArt& gauge : art::all_gauge_art) {
      GaugeOutput& output = outputs.emplace_back(GaugeOutput{&gauge, {}, {}});
      const std::vector<uint8_t> source = bytes_of(fs::path(gauge.source));
      const std::vector<int> lines = art::art_table_lines({reinterpret_cast<const char*>(source.data()), source.size()});
      for (size_t index = 0; index < gauge.art->bitmaps.size(); ++index) {
        const art::BitmapArt& bitmap = gauge.art->bitmaps[index];
        if ((bitmap.draw == nullptr) == (bitmap.painted == nullptr))
          throw TableLineError(table_line(gauge, lines, index) + "the line names " +
                               (bitmap.draw ? "both a drawing routine and a painted file"
                                            : "neither a drawing routine nor a painted file"));
        if (bitmap.painted) {
          art::PaintedReport report;
          painted_files.push_back(fs::path(gauge.folder) / bitmap.painted);
          try {
            images.push_back(art::paint_bitmap(bitmap, gauge.folder, report));
          } catch (const art::ImageFileError& e) {
            throw TableLineError(table_line(gauge, lines, index) + e.what());
          }
          std::printf("gauge_art: %s: bitmap 0x%04X, %d x %d: %s\n", painted_files.back().c_str(),
                      unsigned{bitmap.resource}, images.back().width, images.back().height, report.text().c_str());
        } else {
          images.push_back(art::render(bitmap));
        }
        output.files[art::bitmap_file_name(bitmap.resource)] = art::encode_bmp(images.back());
        output.sheet.push_back({gauge.name, bitmap.resource, &images.back()});
      }
      output.files["bitmaps.rc"] = bytes_of(art::bitmap_resource_lines(*gauge.art));
    }

    std::vector<art::SheetEntry> project_sheet;
    for (const GaugeOutput& output : outputs) {
      const fs::path folder = out / output.gauge->name;
      fs::create_directories(folder);
      bool changed = false;
      for (const auto& [name, bytes] : output.files) changed |= write_if_changed(folder / name, bytes);
      changed |= write_sheet_if_changed(folder / "contact_sheet.png", output.sheet);
      const fs::path stamp = folder / "bitmaps.stamp";
      if (changed || !fs::exists(stamp)) art::write_file(stamp, {});
      if (output.gauge->on_project_sheet) project_sheet.insert(project_sheet.end(), output.sheet.begin(), output.sheet.end());
    }
    write_sheet_if_changed(out / "contact_sheet.png", project_sheet);
    write_if_changed(out / "art.d", bytes_of(make_rule(fs::absolute(out / "art.stamp"), painted_files)));
  } catch (const TableLineError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gauge_art: %s\n", e.what());
    return 1;
  }
  return 0;
}
