// A module port for the core tests: modules whose records are linked into
// the test program, handed to the host as the system loader hands a
// loaded module. A path's file name picks the module:
//
//   host_test_gauge.gau   the test gauge (gauge/host_test_gauge.cpp), its
//                         bitmaps read from the files its .rc names
//   two_gauges.gau        the module of two gauges (gauge/two_gauges.cpp)
//   no_bitmaps.gau        the test gauge without its bitmaps
//   no_install.gau        the test gauge with a gauge_install that installs
//                         nothing, which the host refuses after the call
//   broken_records.gau    a gauge whose icon has no states, which
//                         validation refuses
//
// Any other name is looked at on disk as gaugehost looks at a module file
// (module_file_check.h) and, when it passes, refused as no module of the program.
// Strings are painted as their background box alone.
#pragma once
#include "base/host_error.h"
#include "module/module_port.h"

class InProgramPort : public ModulePort {
 public:
  std::unique_ptr<ModuleFile> load(const std::string& path) override;
  std::unique_ptr<TextPainter> text_painter() override;
};

// A port that refuses every module once told to: a last good copy that no
// longer loads.
class RefusingPort : public InProgramPort {
 public:
  bool refuse = false;
  std::unique_ptr<ModuleFile> load(const std::string& path) override {
    if (refuse) throw HostError(path + ": refused by the test");
    return InProgramPort::load(path);
  }
};

// The source tree's tests/host/scenarios folder.
std::string host_scenarios_dir();
