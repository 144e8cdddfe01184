// What the viewer's face control shows: one gauge's face (viewed_gauge.h)
// or a panel's picture of several gauges (viewed_panel.h), each reloaded
// as a build rewrites its module file, all on the viewer's model. The
// viewer (viewer.h) asks it for the picture, the variables it offers and
// the gauge under a point of the picture, the same way for either.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "module_file/reloading_session.h"
#include "records/used_variables.h"

// A gauge under the pointer and the point of its face there.
struct PointedGauge {
  ElementHost* host;
  FacePoint at;
  std::string name;  // the panel's name for it; empty for the one gauge of a module viewed alone
};

class ViewedFace {
 public:
  virtual ~ViewedFace() = default;

  // The name the window's title gives: the gauge's, or the panel file's.
  virtual std::string title() = 0;
  // Whether a gauge is loaded to show: none once a module and its last
  // good copy both fail to load, and no other gauge is left.
  virtual bool loaded() = 0;
  // The variables to offer, each once: those of each gauge loaded, in the
  // gauges' order (offered_variables).
  virtual std::vector<UsedVariable> variables(const Catalogue& catalogue) = 0;
  // A frame of every gauge loaded.
  virtual void tick() = 0;
  // The picture of the last frame; null before the first.
  virtual const Canvas* picture() = 0;
  // The gauge loaded under a point of the picture, or none; and the
  // pointer's text for a point on no gauge.
  virtual std::optional<PointedGauge> gauge_at(FacePoint at) = 0;
  virtual std::string nothing_at(FacePoint at) = 0;

  // Every module file as it is now, or one poll of each: a note for each
  // module reloaded or refused.
  virtual std::vector<ReloadNote> reload() = 0;
  virtual std::vector<ReloadNote> watch() = 0;
};

// The variables an installed gauge offers: those its records name, then
// those it looked up and those its mouse list's events act on
// (records/used_variables.h).
std::vector<UsedVariable> offered_variables(const ElementHost& host, const Catalogue& catalogue);
