#include "scenario/scenario_player.h"

#include <cmath>
#include <cstdio>
#include <deque>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "base/file_paths.h"
#include "base/number_text.h"
#include "base/stop_run.h"
#include "base/text_lines.h"
#include "drawing/needle_reading.h"
#include "drawing/png_file.h"
#include "model/built_in_catalogue.h"
#include "model/catalogue.h"
#include "model/catalogue_file.h"
#include "module/gauge_lifecycle.h"
#include "panel/panel.h"
#include "scenario/scenario.h"

namespace {

// A fault that stops the run inside a call into the module (stop_run)
// names the line being played too.
class LineContext {
 public:
  explicit LineContext(const std::string& where) { set_stop_context(where); }
  ~LineContext() { set_stop_context(""); }
  LineContext(const LineContext&) = delete;
  LineContext& operator=(const LineContext&) = delete;
};

// A stop that names its line already.
struct LineError : HostError {
  using HostError::HostError;
};

class ScenarioRun {
 public:
  ScenarioRun(ModulePort& port, std::string file, std::string module, Catalogue catalogue, const FrameSeen& seen)
      : port_(port),
        file_(std::move(file)),
        module_option_(std::move(module)),
        model_(std::move(catalogue)),
        seen_(seen) {}

  // Returns the number of failed expectations. Any fault of a command (a
  // module that does not load, a file that cannot be written, a gauge that
  // breaks the host's rules) stops the run at its line.
  int run(const std::vector<ScenarioCommand>& commands) {
    // A fault the text shows stops the run before its first line runs.
    for (const ScenarioCommand& c : commands) {
      if (c.verb != ScenarioVerb::load || !c.path.empty()) continue;
      if (module_option_.empty()) stop(c, "load names no module, and run was given no --module FILE");
      // soak PANEL --scenario hands its panel on as the module.
      if (is_panel_path(module_option_))
        stop(c, "load names no module, and " + module_option_ + " is a panel file: load it with a panel line");
    }
    check_panel_lines(commands);
    check_variables_set(commands);
    for (const ScenarioCommand& c : commands) {
      LineContext context(file_ + ":" + std::to_string(c.line) + ": ");
      try {
        step(c);
      } catch (const LineError&) {
        throw;
      } catch (const HostError& e) {
        stop(c, e.what());
      }
    }
    unload();
    return failures_;
  }

 private:
  // A path the line names is shown as the line writes it.
  [[noreturn]] void stop(const ScenarioCommand& c, const std::string& why) const {
    throw LineError(file_ + ":" + std::to_string(c.line) + ": " + as_written(why, c.path, c.path_as_written));
  }

  // Reports and counts but does not throw, so one run can show several failed expectations.
  void fail(const ScenarioCommand& c, const std::string& expected, const std::string& got) {
    std::fprintf(stderr, "%s:%d: expected %s, got %s\n", file_.c_str(), c.line, expected.c_str(), got.c_str());
    ++failures_;
  }

  GaugeModule& module(const ScenarioCommand& c) {
    if (!module_) stop(c, "no module is loaded");
    return *module_;
  }

  // What the text shows of panels, before the first line runs: each panel
  // file read, each gauge name known to the panel loaded at its line, and
  // no installation command on a panel. The lines run in order, so which
  // panel stands at a line is known from the lines above it.
  void check_panel_lines(const std::vector<ScenarioCommand>& commands) {
    std::optional<PanelFile> panel;
    for (const ScenarioCommand& c : commands) {
      switch (c.verb) {
        case ScenarioVerb::panel:
          try {
            panel = read_panel_file(c.path);
          } catch (const HostError& e) {
            stop(c, e.what());
          }
          break;
        case ScenarioVerb::load:
        case ScenarioVerb::unload:
          panel.reset();
          break;
        case ScenarioVerb::install:
        case ScenarioVerb::use:
        case ScenarioVerb::kill:
          if (panel)
            stop(c, std::string("a panel holds one installation per gauge; ") +
                        (c.verb == ScenarioVerb::install ? "install" : c.verb == ScenarioVerb::use ? "use" : "kill") +
                        " works on a loaded module's");
          break;
        default:
          break;
      }
      if (c.gauge.empty()) continue;
      if (!panel) stop(c, "\"" + c.gauge + "\" names a gauge of a panel, but no panel is loaded here");
      if (!panel->find(c.gauge)) {
        std::string names;
        for (const PanelGauge& g : panel->gauges) names += (names.empty() ? "" : ", ") + g.name;
        stop(c, "the panel " + panel->file + " has no gauge named \"" + c.gauge + "\"; its gauges are " + names);
      }
    }
  }

  // Each variable a set, sweep or set-frames line names is declared by a
  // catalogue in use at its line, before the first line runs: a number
  // mistyped would otherwise be set unseen and only a later check fail.
  // The catalogues are those the run starts with, then each catalogue line
  // and each panel's catalogues, in order.
  void check_variables_set(const std::vector<ScenarioCommand>& commands) const {
    Catalogue known = model_.catalogue();
    for (const ScenarioCommand& c : commands) {
      try {
        if (c.verb == ScenarioVerb::catalogue && std::ifstream(c.path))
          merge_catalogue(known, read_catalogue_file(c.path));
        if (c.verb == ScenarioVerb::panel)
          for (const std::string& file : read_panel_file(c.path).catalogues)
            merge_catalogue(known, read_catalogue_file(file));
      } catch (const HostError&) {
        return;  // the line itself stops the run when it is played
      }
      bool sets = c.verb == ScenarioVerb::set || c.verb == ScenarioVerb::sweep || c.verb == ScenarioVerb::set_frames;
      if (sets && !known.variable(c.u32(0)))
        stop(c, "no catalogue declares variable " + hex(c.u32(0)) +
                    "; if the gauge reads it, declare it in the gauge's catalogue (a catalogue line, or run's "
                    "--catalogue FILE)");
    }
  }

  // The gauge a command names, on the panel loaded.
  Panel::Gauge& named_gauge(const ScenarioCommand& c) {
    Panel::Gauge* g = panel_->find(c.gauge);
    if (!g) stop(c, "the panel has no gauge named \"" + c.gauge + "\"");
    return *g;
  }

  // What a command that takes a point works on: an installation and a
  // point of its face. Without a panel, the installation in use; on a panel,
  // the gauge named, or the topmost gauge under a panel point.
  struct PointOnFace {
    GaugeInstallation* installation;
    int32_t x, y;
  };
  PointOnFace face_point(const ScenarioCommand& c, int32_t x, int32_t y) {
    if (!panel_) {
      GaugeInstallation& i = current(c);
      require_on_face(c, i, x, y);
      return {&i, x, y};
    }
    if (!c.gauge.empty()) {
      GaugeInstallation& i = *named_gauge(c).installation;
      require_on_face(c, i, x, y);
      return {&i, x, y};
    }
    require_on_panel(c, x, y);
    Panel::Gauge* g = panel_->gauge_at(x, y);
    if (!g) stop(c, "point (" + std::to_string(x) + ", " + std::to_string(y) + ") lies on no gauge of the panel");
    return {g->installation.get(), g->face_x(x), g->face_y(y)};
  }

  void require_on_panel(const ScenarioCommand& c, int32_t x, int32_t y) {
    const PanelFile& p = panel_->file();
    if (x < p.width && y < p.height) return;  // the parser holds both to 0 and more
    stop(c, "point (" + std::to_string(x) + ", " + std::to_string(y) + ") lies outside the " +
                std::to_string(p.width) + " x " + std::to_string(p.height) + " panel");
  }

  // The installations a needle command searches: the one in use, a panel's
  // gauge named, or every gauge of the panel.
  std::vector<GaugeInstallation*> needle_installations(const ScenarioCommand& c) {
    if (!panel_) return {&current(c)};
    if (!c.gauge.empty()) return {named_gauge(c).installation.get()};
    std::vector<GaugeInstallation*> all;
    for (Panel::Gauge& g : panel_->gauges()) all.push_back(g.installation.get());
    return all;
  }

  // Installation N (1 to kMostInstallations, as the parser holds it) of the
  // loaded module, made on first use.
  GaugeInstallation& installation(const ScenarioCommand& c, int number) {
    // Installations count from 1 and slots from 0, so installation 16 is in slot 15. Asking for an
    // installation also makes it the current one, but does not install it: after use 3 with
    // nothing installed there, a tick is stopped by current().
    auto& slot = installations_[size_t(number) - 1];
    if (!slot) slot = std::make_unique<GaugeInstallation>(module(c));
    current_ = number;
    return *slot;
  }

  // The installation worked on, which must be installed.
  GaugeInstallation& current(const ScenarioCommand& c) {
    GaugeInstallation& i = installation(c, current_);
    if (!i.installed()) stop(c, "installation " + std::to_string(current_) + " is not installed");
    return i;
  }

  // The last frame of what a command looks at: the installation in use, a
  // panel's gauge named, or the panel's picture.
  const Canvas& frame(const ScenarioCommand& c) {
    if (panel_ && c.gauge.empty()) {
      if (!panel_->drawn()) stop(c, "the panel has drawn no frame; tick first");
      return panel_->compose();
    }
    if (panel_) {
      GaugeInstallation& i = *named_gauge(c).installation;
      if (!i.drawn()) stop(c, "gauge " + c.gauge + " has drawn no frame; tick first");
      return *i.host().canvas();
    }
    GaugeInstallation& i = current(c);
    if (!i.drawn()) stop(c, "installation " + std::to_string(current_) + " has drawn no frame; tick first");
    return *i.host().canvas();
  }

  // A face point of click, expect-cursor and expect-help: within the root
  // bitmap, x in 0 to width - 1 and y in 0 to height - 1.
  void require_on_face(const ScenarioCommand& c, GaugeInstallation& i, int32_t x, int32_t y) {
    const Bitmap& face = i.host().bitmap(i.host().gauge().root()->header.resource_id);
    if (x < face.width && y < face.height) return;  // the parser holds both to 0 and more
    stop(c, "point (" + std::to_string(x) + ", " + std::to_string(y) + ") lies outside the " +
                std::to_string(face.width) + " x " + std::to_string(face.height) + " face" + of_gauge(c));
  }

  // " of gauge NAME" where the command names a panel's gauge, for messages
  // about its own face points.
  static std::string of_gauge(const ScenarioCommand& c) { return c.gauge.empty() ? "" : " of gauge " + c.gauge; }

  // The text of the string element whose box holds the point, the last
  // drawn of several; stops the run when no string's box holds it.
  std::string text_at(const ScenarioCommand& c, GaugeInstallation& i, int32_t x, int32_t y) {
    const StringElement* found = nullptr;
    for (const ElementNode& node : i.host().gauge().elements) {
      if (node.element->kind != kStringElement) continue;
      const auto* s = reinterpret_cast<const StringElement*>(node.element);
      const FacePoint& at = s->header.position;
      if (x >= at.x && y >= at.y && int64_t(x) < int64_t(at.x) + s->width && int64_t(y) < int64_t(at.y) + s->height)
        found = s;
    }
    if (!found)
      stop(c, "no string element's box holds the point (" + std::to_string(x) + ", " + std::to_string(y) + ")" +
                  of_gauge(c));
    return found->text_buffer ? found->text_buffer : "";
  }

  // The needle element of the installations searched that shows variable
  // `number`, and what the last frame left of it: the one needle of those
  // the command's bitmap=N keeps, or the Kth of them with needle=K; stops
  // the run unless that names exactly one.
  std::pair<const NeedleElement*, const ElementState*> needle_of(const ScenarioCommand& c,
                                                                 const std::vector<GaugeInstallation*>& searched,
                                                                 uint32_t number) {
    std::vector<std::pair<const NeedleElement*, const ElementState*>> found;
    std::string bitmaps;  // of every needle of the variable, for the messages
    for (GaugeInstallation* i : searched) {
      const auto& elements = i->host().gauge().elements;
      for (size_t e = 0; e < elements.size(); ++e) {
        if (elements[e].element->kind != kNeedleElement) continue;
        const auto* needle = reinterpret_cast<const NeedleElement*>(elements[e].element);
        if (needle->variable.variable_id != number) continue;
        bitmaps += (bitmaps.empty() ? "" : ", ") + hex(needle->header.resource_id);
        if (c.names_bitmap && needle->header.resource_id != c.needle_bitmap) continue;
        found.push_back({needle, &i->host().state(e)});
      }
    }
    if (bitmaps.empty()) stop(c, "no needle shows variable " + hex(number) + "; inspect lists each needle's variable");
    std::string kept = c.names_bitmap ? " of bitmap " + hex(c.needle_bitmap) : "";
    if (found.empty())
      stop(c, "no needle" + kept + " shows variable " + hex(number) + "; the bitmaps of its needles are " + bitmaps);
    if (c.needle_place) {
      if (c.needle_place > found.size())
        stop(c, "needle=" + std::to_string(c.needle_place) + " names none of the " +
                    std::to_string(found.size()) + " needles" + kept + " showing variable " + hex(number) +
                    " (bitmaps " + bitmaps + ")");
      return found[c.needle_place - 1];
    }
    if (found.size() > 1)
      stop(c, std::to_string(found.size()) + " needles" + kept + " show variable " + hex(number) + " (bitmaps " +
                  bitmaps + "); name one with bitmap=BITMAP, or needle=K for the Kth inspect lists");
    return found[0];
  }

  static std::string event_text(uint32_t id, uint32_t value) {
    return "event " + hex(id) + " with value " + std::to_string(value);
  }

  // The first logged event the scenario has not consumed.
  std::optional<size_t> next_unconsumed() {
    consumed_.resize(model_.events().size(), false);
    for (size_t i = 0; i < consumed_.size(); ++i)
      if (!consumed_[i]) return i;
    return std::nullopt;
  }

  // The values a sweep or set-frames line sets, one before each frame from
  // the next; a line on a variable still scheduled follows on after it.
  void schedule(uint32_t variable, const std::vector<double>& values) {
    auto& queue = scheduled_[variable];
    queue.insert(queue.end(), values.begin(), values.end());
  }

  void set_scheduled_values() {
    for (auto it = scheduled_.begin(); it != scheduled_.end();) {
      model_.set(it->first, it->second.front());
      it->second.pop_front();
      it = it->second.empty() ? scheduled_.erase(it) : std::next(it);
    }
  }

  void unload() {
    panel_.reset();
    for (auto& i : installations_) i.reset();
    module_.reset();
    current_ = 1;
  }

  void step(const ScenarioCommand& c) {
    const auto& n = c.numbers;
    switch (c.verb) {
      case ScenarioVerb::load: {
        unload();
        module_ = std::make_unique<GaugeModule>(port_, c.path.empty() ? module_option_ : c.path, model_);
        installation(c, 1).install();
        break;
      }
      case ScenarioVerb::install: {
        GaugeInstallation& i = installation(c, c.s32(0));
        if (i.installed()) stop(c, "installation " + std::to_string(current_) + " is installed already");
        i.install();
        break;
      }
      case ScenarioVerb::use:
        installation(c, c.s32(0));
        break;
      case ScenarioVerb::kill: {
        int worked_on = current_;
        GaugeInstallation& i = n.empty() ? current(c) : installation(c, c.s32(0));
        if (!i.installed()) stop(c, "installation " + std::to_string(current_) + " is not installed");
        i.kill();
        current_ = worked_on;
        break;
      }
      case ScenarioVerb::unload:
        module(c);
        unload();
        break;
      case ScenarioVerb::panel:
        unload();
        panel_ = std::make_unique<Panel>(port_, read_panel_file(c.path), model_);
        break;
      case ScenarioVerb::catalogue:
        if (!std::ifstream(c.path)) stop(c, "cannot open the catalogue file " + c.path);
        model_.add_catalogue(read_catalogue_file(c.path));
        break;
      case ScenarioVerb::set:
        model_.set(c.u32(0), n[1]);
        break;
      case ScenarioVerb::sweep: {
        std::vector<double> values;
        int32_t frames = c.s32(3);
        values.reserve(size_t(frames));
        for (int32_t i = 0; i < frames; ++i)
          values.push_back(i == frames - 1 ? n[2] : n[1] + (n[2] - n[1]) * i / (frames - 1));
        schedule(c.u32(0), values);
        break;
      }
      case ScenarioVerb::set_frames:
        schedule(c.u32(0), {n.begin() + 1, n.end()});
        break;
      case ScenarioVerb::send_event:
        model_.send_event(c.u32(0), c.u32(1));
        consumed_.resize(model_.events().size(), false);
        consumed_.back() = true;
        break;
      case ScenarioVerb::drop_events:
        consumed_.assign(model_.events().size(), true);
        break;
      case ScenarioVerb::repeat:
      case ScenarioVerb::end:
        break;  // unrolled by the parser
      case ScenarioVerb::tick: {
        // One frame at a time, so that whoever watches sees each.
        for (int32_t frame = 0, frames = n.empty() ? 1 : c.s32(0); frame < frames; ++frame) {
          set_scheduled_values();
          if (panel_) {
            panel_->tick();
            if (seen_) seen_(panel_->compose());
          } else {
            GaugeInstallation& i = current(c);
            i.tick();
            if (seen_) seen_(*i.host().canvas());
          }
        }
        break;
      }
      case ScenarioVerb::click: {
        PointOnFace at = face_point(c, c.s32(0), c.s32(1));
        at.installation->host().click(at.x, at.y);
        break;
      }
      case ScenarioVerb::expect_event: {
        std::string expected = event_text(c.u32(0), c.u32(1));
        std::optional<size_t> next = next_unconsumed();
        if (!next) {
          fail(c, expected, "no further event");
          break;
        }
        consumed_[*next] = true;
        const LoggedEvent& e = model_.events()[*next];
        if (e.id == c.u32(0) && e.value == c.u32(1)) break;
        std::string got = event_text(e.id, e.value);
        // Where the one expected lies further on, say so: an event before it
        // was not consumed.
        for (size_t later = *next + 1; later < model_.events().size(); ++later) {
          const LoggedEvent& l = model_.events()[later];
          if (consumed_[later] || l.id != c.u32(0) || l.value != c.u32(1)) continue;
          got += ", and the one expected " + std::to_string(later - *next) +
                 " further on (drop-events drops the events before)";
          break;
        }
        fail(c, expected, got);
        break;
      }
      case ScenarioVerb::expect_no_event:
        if (std::optional<size_t> next = next_unconsumed()) {
          const LoggedEvent& e = model_.events()[*next];
          fail(c, "no further event", event_text(e.id, e.value));
          consumed_.assign(model_.events().size(), true);
        }
        break;
      case ScenarioVerb::expect_var: {
        double got = model_.value(c.u32(0));
        if (std::fabs(got - n[1]) > 1e-9)
          fail(c, "variable " + hex(c.u32(0)) + " = " + number_text(n[1]), number_text(got));
        break;
      }
      case ScenarioVerb::expect_pixel:
      case ScenarioVerb::expect_not_pixel: {
        const Canvas& f = frame(c);
        int32_t x = c.s32(0), y = c.s32(1);
        if (x < 0 || y < 0 || x >= f.width || y >= f.height)
          stop(c, "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") lies outside the " +
                      std::to_string(f.width) + " x " + std::to_string(f.height) +
                      (panel_ && c.gauge.empty() ? " panel" : " face" + of_gauge(c)));
        uint32_t got = f.at(x, y);
        double tolerance = n.size() > 5 ? n[5] : 0;
        bool close_enough = std::fabs(double(got >> 16 & 0xFF) - n[2]) <= tolerance &&
                    std::fabs(double(got >> 8 & 0xFF) - n[3]) <= tolerance &&
                    std::fabs(double(got & 0xFF) - n[4]) <= tolerance;
        uint32_t want = c.u32(2) << 16 | c.u32(3) << 8 | c.u32(4);
        std::string at = " at (" + std::to_string(x) + ", " + std::to_string(y) + ")" + of_gauge(c);
        if (c.verb == ScenarioVerb::expect_pixel && !close_enough) fail(c, colour_text(want) + at, colour_text(got));
        if (c.verb == ScenarioVerb::expect_not_pixel && close_enough)
          fail(c, "a colour other than " + colour_text(want) + at, colour_text(got));
        break;
      }
      case ScenarioVerb::render:
        write_png(frame(c), c.path, 1);
        break;
      case ScenarioVerb::expect_cursor: {
        PointOnFace at = face_point(c, c.s32(0), c.s32(1));
        int32_t got = at.installation->host().pointer_at(at.x, at.y).cursor;
        if (got != c.s32(2)) fail(c, "cursor " + std::to_string(c.s32(2)), "cursor " + std::to_string(got));
        break;
      }
      case ScenarioVerb::expect_help: {
        PointOnFace at = face_point(c, c.s32(0), c.s32(1));
        uint32_t got = at.installation->host().pointer_at(at.x, at.y).help_id;
        if (got != c.u32(2)) fail(c, "help id " + hex(c.u32(2)), "help id " + hex(got));
        break;
      }
      case ScenarioVerb::expect_needle:
      case ScenarioVerb::expect_needle_angle: {
        frame(c);  // where the last tick drew it
        auto [needle, state] = needle_of(c, needle_installations(c), c.u32(0));
        double turn = state->last_turn ? state->last_turn->degrees : 0.0;
        double tolerance = n.size() > 2 ? n[2] : 0;
        auto degrees = [](double d) {
          char text[32];
          std::snprintf(text, sizeof text, "%.2f degrees", d);
          return std::string(text);
        };
        std::string within = tolerance > 0 ? " within " + number_text(tolerance) : "";
        std::string got = "it shows " + number_text(state->shown) + ", at " + degrees(dial_degrees(turn));
        bool named = c.names_bitmap || c.needle_place;
        std::string whose = "the needle of " + hex(c.u32(0)) +
                            (named ? " with bitmap " + hex(needle->header.resource_id) : "") + " at ";
        if (c.verb == ScenarioVerb::expect_needle) {
          if (!points_at(needle->header.position, needle->scale_table, needle->scale_count, turn, n[1], tolerance))
            fail(c, whose + number_text(n[1]) + " on its scale" + within, got);
        } else if (degrees_apart(dial_degrees(turn), n[1]) > tolerance + 1e-6) {
          fail(c, whose + degrees(n[1]) + within, got);
        }
        break;
      }
      case ScenarioVerb::expect_text: {
        frame(c);  // the text as the last tick left it
        int32_t x = c.s32(0), y = c.s32(1);
        PointOnFace at = face_point(c, x, y);
        std::string got = text_at(c, *at.installation, at.x, at.y);
        if (got != c.text)
          fail(c, "text \"" + c.text + "\" at (" + std::to_string(x) + ", " + std::to_string(y) + ")" + of_gauge(c),
               "\"" + got + "\"");
        break;
      }
    }
  }

  ModulePort& port_;
  std::string file_;
  std::string module_option_;
  SimulatorModel model_;
  const FrameSeen& seen_;
  std::unique_ptr<GaugeModule> module_;
  std::unique_ptr<GaugeInstallation> installations_[kMostInstallations];
  std::unique_ptr<Panel> panel_;  // instead of module_ after a panel line
  int current_ = 1;
  std::vector<bool> consumed_;                       // by event, in the model's log
  std::map<uint32_t, std::deque<double>> scheduled_;  // by variable, from the next frame on
  int failures_ = 0;
};

}  // namespace

int play_scenario(ModulePort& port, const std::string& file, const std::string& module,
                  const std::vector<std::string>& catalogues, const FrameSeen& seen) {
  return ScenarioRun(port, file, module, merged_catalogue(catalogues), seen)
      .run(parse_scenario(read_text_file(file, "scenario"), folder_of(file), file));
}
