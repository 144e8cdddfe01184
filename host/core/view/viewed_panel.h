// A panel file viewed: every gauge of it on the viewer's model, each
// module reloaded from copies of its own (ReloadingPanel). The picture is
// the panel's, composed after every frame; a point of it is on the topmost
// gauge whose face holds it, at that gauge's face point, as a scenario's
// panel points are.
#pragma once
#include "panel/reloading_panel.h"
#include "view/viewed_face.h"

class ViewedPanel : public ViewedFace {
 public:
  // Reads the panel file and loads it: throws HostError "FILE:LINE: ..."
  // told about the originals when it cannot.
  ViewedPanel(ModulePort& port, const std::string& path, const ReloadingPanel::CopiesOf& copies_of,
              SimulatorModel& model);

  std::string title() override { return title_; }
  bool loaded() override;
  std::vector<UsedVariable> variables(const Catalogue& catalogue) override;
  void tick() override;
  const Canvas* picture() override { return composed_; }
  std::optional<PointedGauge> gauge_at(FacePoint at) override;
  std::string nothing_at(FacePoint at) override;
  std::vector<ReloadNote> reload() override { return reloading_.reload(); }
  std::vector<ReloadNote> watch() override { return reloading_.watch(); }

 private:
  std::string title_;
  ReloadingPanel reloading_;
  const Canvas* composed_ = nullptr;
};
