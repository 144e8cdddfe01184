#include "jobs/scenario_run.h"

#include <cstdio>
#include <optional>

#include "base/host_error.h"
#include "base/stop_run.h"
#include "jobs/frame_recorder.h"
#include "scenario/scenario_player.h"

int run_scenario(ModulePort& port, const ScenarioRunRequest& request) {
  if (request.scale != 0 && request.record.empty())
    throw HostError("--scale sets the size of recorded frames; give --record DIR too");
  std::optional<FrameRecorder> recorder;
  FrameSeen seen;
  if (!request.record.empty()) {
    recorder.emplace(request.record, request.scale == 0 ? 1 : request.scale);
    seen = [&recorder](const Bitmap& frame) { recorder->record(frame); };
  }
  // A run that stops leaves no recording behind, nor a folder made for one:
  // whether it throws or a fault inside the module ends the program.
  struct Discard {
    std::optional<FrameRecorder>& recorder;
    bool kept = false;
    explicit Discard(std::optional<FrameRecorder>& r) : recorder(r) {
      if (recorder) set_stop_cleanup([this] { recorder->discard(); });
    }
    ~Discard() {
      set_stop_cleanup({});
      if (recorder && !kept) recorder->discard();
    }
    Discard(const Discard&) = delete;
    Discard& operator=(const Discard&) = delete;
  } discard(recorder);
  int failures = play_scenario(port, request.scenario, request.module, request.catalogues, seen);
  discard.kept = true;
  if (recorder) std::printf("%s: %d frame(s) recorded\n", recorder->folder().c_str(), recorder->frames());
  if (failures) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s: %d expectation(s) failed\n", request.scenario.c_str(), failures);
    return 1;
  }
  std::printf("%s: passed\n", request.scenario.c_str());
  return 0;
}
