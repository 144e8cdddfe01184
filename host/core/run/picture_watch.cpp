#include "run/picture_watch.h"

#include <filesystem>
#include <system_error>

#include "base/host_error.h"
#include "run/picture.h"

PictureWatch::PictureWatch(ModulePort& port, ModuleCopySource& copies, PictureInputs inputs,
                           std::function<FileStamp(const std::string&)> stamp)
    : port_(port), copies_(copies), inputs_(std::move(inputs)), stamp_(std::move(stamp)) {
  for (const std::string& file : inputs_.files) file_watches_.emplace_back(stamp_(file));
}

std::string PictureWatch::draw() { return draw_from(copies_.kept()); }

std::optional<std::string> PictureWatch::poll() {
  bool files_changed = false;
  for (size_t i = 0; i < file_watches_.size(); ++i)
    files_changed = file_watches_[i].settled_change(stamp_(inputs_.files[i])) || files_changed;
  std::optional<std::string> copy;
  try {
    copy = copies_.poll();
    // The module as it is now, for settings or a catalogue changed alone.
    if (!copy && files_changed) copy = copies_.copy_now();
  } catch (const HostError& e) {
    return picture_refused_line(e.what(), inputs_.out);
  }
  if (!copy) return std::nullopt;
  return draw_from(*copy);
}

std::string PictureWatch::draw_from(const std::string& copy) {
  // Taken before they are read: a write meanwhile is offered at a later poll.
  for (size_t i = 0; i < file_watches_.size(); ++i) file_watches_[i].take(stamp_(inputs_.files[i]));
  std::string partial = inputs_.out + ".partial";
  try {
    SimulatorModel model = inputs_.model();
    draw_picture(port_, copy, model, partial, inputs_.scale);
    std::error_code error;
    std::filesystem::rename(partial, inputs_.out, error);
    if (error) throw HostError("cannot move " + partial + " into place as " + inputs_.out + ": " + error.message());
    copies_.keep(copy);
    return picture_drawn_line(inputs_.out);
  } catch (const HostError& e) {
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    // Told about the original while the source still knows the copy.
    std::string why = copies_.about_original(e.what());
    // Every copy but the last good one goes.
    copies_.keep(copies_.kept());
    return picture_refused_line(why, inputs_.out);
  }
}

std::string picture_drawn_line(const std::string& out) { return "drew " + out; }

std::string picture_refused_line(const std::string& why, const std::string& out) {
  return "not drawn: " + why + "; " + out + " stays as it was";
}
