// One module viewed alone: its first gauge's face, reloaded from its copies
// (ReloadingSession). The picture is the gauge's canvas, its points the
// face's own.
#pragma once
#include "view/viewed_face.h"

class ViewedGauge : public ViewedFace {
 public:
  // Loads and installs the kept copy: throws HostError told about the
  // original when it cannot.
  ViewedGauge(ModulePort& port, std::unique_ptr<ModuleCopySource> copies, SimulatorModel& model);

  std::string title() override;
  bool loaded() override { return reloading_.session(); }
  std::vector<UsedVariable> variables(const Catalogue& catalogue) override;
  void tick() override;
  const Canvas* picture() override;
  std::optional<PointedGauge> gauge_at(FacePoint at) override;
  std::string nothing_at(FacePoint) override;
  std::vector<ReloadNote> reload() override { return {reloading_.reload()}; }
  std::vector<ReloadNote> watch() override;

 private:
  std::unique_ptr<ModuleCopySource> copies_;  // outlives the module loaded from it
  ReloadingSession reloading_;
};
