// Copies of a module file for the reloading tests, named by the test: the
// first copy is made at once, then each copy_now or poll hands out the next
// name, in a folder of its own, copies/<original's file name>/N/<name>,
// where in_program_port.h picks the module by <name>. "!" stands for an
// original that cannot be copied; a poll with no names left finds no
// change.
#pragma once
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/host_error.h"
#include "module_file/reloading_session.h"

class ScriptedCopies : public ModuleCopySource {
 public:
  ScriptedCopies(std::string original, std::deque<std::string> names)
      : original_(std::move(original)), names_(std::move(names)) {
    kept_ = next_copy();
  }

  const std::string& original() const override { return original_; }
  std::string copy_now() override { return next_copy(); }
  std::optional<std::string> poll() override {
    if (names_.empty()) return std::nullopt;
    return next_copy();
  }
  void keep(const std::string& copy) override { kept_ = copy; }
  const std::string& kept() const override { return kept_; }
  std::string about_original(std::string message) const override {
    for (const std::string& copy : made_)
      for (size_t at = message.find(copy); at != std::string::npos; at = message.find(copy, at + original_.size()))
        message.replace(at, copy.size(), original_);
    return message;
  }

 private:
  std::string next_copy() {
    if (names_.empty()) throw std::logic_error(original_ + ": the test names no more copies");
    std::string name = names_.front();
    names_.pop_front();
    if (name == "!") throw HostError(original_ + ": no such file");
    size_t slash = original_.find_last_of('/');
    return made_.emplace_back("copies/" + original_.substr(slash + 1) + "/" + std::to_string(made_.size() + 1) + "/" +
                              name);
  }

  std::string original_;
  std::deque<std::string> names_;
  std::vector<std::string> made_;
  std::string kept_;
};
