// The viewer's copies of its module file on a file system in memory: which
// copies exist when, what is refused, and what is left behind (nothing).
#include "module_file/module_copies.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "base/host_error.h"
#include "module_file/whole_pe_file.h"

namespace {

class MemoryFiles : public CopyFiles {
 public:
  std::map<std::string, std::vector<uint8_t>> files;
  std::map<std::string, uint64_t> written;  // a file's stamp changes with each write
  std::set<std::string> folders;
  std::set<std::string> refused_folders;

  void put(const std::string& path, std::vector<uint8_t> bytes) {
    files[path] = std::move(bytes);
    ++written[path];
  }
  FileStamp stamp(const std::string& path) override {
    auto f = files.find(path);
    if (f == files.end()) return {};
    return {.exists = true, .size = f->second.size(), .written = written[path]};
  }
  std::vector<uint8_t> read(const std::string& path) override {
    auto f = files.find(path);
    if (f == files.end()) throw HostError(path + ": cannot be read");
    return f->second;
  }
  bool make_folder(const std::string& path, bool may_exist) override {
    if (refused_folders.count(path)) return false;
    return folders.insert(path).second || may_exist;
  }
  bool folder_exists(const std::string& path) override { return folders.count(path) > 0; }
  bool write_new(const std::string& path, const std::vector<uint8_t>& bytes) override {
    if (files.count(path) || !folders.count(path.substr(0, path.find_last_of('\\')))) return false;
    put(path, bytes);
    return true;
  }
  void remove_file(const std::string& path) override { files.erase(path); }
  // As the system does: only an empty folder goes.
  void remove_folder(const std::string& path) override {
    auto inside = [&](const std::string& other) { return other.rfind(path + "\\", 0) == 0; };
    for (const std::string& folder : folders)
      if (inside(folder)) return;
    for (const auto& [file, bytes] : files)
      if (inside(file)) return;
    folders.erase(path);
  }
  // Everything but the original.
  std::set<std::string> made() const {
    std::set<std::string> paths(folders);
    for (const auto& [path, bytes] : files)
      if (path != kOriginal) paths.insert(path);
    return paths;
  }
  static constexpr char kOriginal[] = "out/fuel.gau";
};

constexpr char kFolder[] = "T\\gaugehost-view-7";

TEST(ModuleCopies, KeepsOneCopyEachInItsOwnFolderAndRemovesAllAtTheEnd) {
  MemoryFiles fs;
  fs.put(MemoryFiles::kOriginal, whole_pe());
  {
    ModuleCopies copies(fs, MemoryFiles::kOriginal, kFolder);
    EXPECT_EQ(copies.kept(), "T\\gaugehost-view-7\\1\\fuel.gau");
    EXPECT_EQ(fs.files[copies.kept()], whole_pe());
    std::string second = copies.copy_now();
    EXPECT_EQ(second, "T\\gaugehost-view-7\\2\\fuel.gau");
    EXPECT_EQ(fs.made().size(), 5u);  // the folder, two copies and their folders
    EXPECT_EQ(copies.about_original("cannot load " + second + " nor " + copies.kept()),
              "cannot load out/fuel.gau nor out/fuel.gau");
    copies.keep(second);
    EXPECT_EQ(fs.made(), (std::set<std::string>{kFolder, "T\\gaugehost-view-7\\2", second}));
  }
  EXPECT_TRUE(fs.made().empty());
}

// A killed process of the same number left its copies: they are not taken
// over, written into or removed.
TEST(ModuleCopies, PassesOverTheCopiesAnEarlierProcessLeftBehind) {
  MemoryFiles fs;
  fs.put(MemoryFiles::kOriginal, whole_pe());
  const std::set<std::string> leftovers{kFolder, "T\\gaugehost-view-7\\1", "T\\gaugehost-view-7\\1\\fuel.gau",
                                        "T\\gaugehost-view-7\\2"};
  fs.folders = {kFolder, "T\\gaugehost-view-7\\1", "T\\gaugehost-view-7\\2"};
  fs.put("T\\gaugehost-view-7\\1\\fuel.gau", {1, 2, 3});
  {
    ModuleCopies copies(fs, MemoryFiles::kOriginal, kFolder);
    EXPECT_EQ(copies.kept(), "T\\gaugehost-view-7\\3\\fuel.gau");
    EXPECT_EQ(copies.copy_now(), "T\\gaugehost-view-7\\4\\fuel.gau");
    EXPECT_EQ(fs.files["T\\gaugehost-view-7\\1\\fuel.gau"], (std::vector<uint8_t>{1, 2, 3}));
  }
  EXPECT_EQ(fs.made(), leftovers);
}

TEST(ModuleCopies, PollsOfferAChangeOnceItSettled) {
  MemoryFiles fs;
  fs.put(MemoryFiles::kOriginal, whole_pe());
  ModuleCopies copies(fs, MemoryFiles::kOriginal, kFolder);
  EXPECT_EQ(copies.poll(), std::nullopt);
  fs.put(MemoryFiles::kOriginal, whole_pe());
  EXPECT_EQ(copies.poll(), std::nullopt);  // still being written, maybe
  EXPECT_EQ(copies.poll(), "T\\gaugehost-view-7\\2\\fuel.gau");
  EXPECT_EQ(copies.poll(), std::nullopt);
}

TEST(ModuleCopies, RefusesWhatCannotBeCopiedAndLeavesNothing) {
  struct Case {
    const char* name;
    void (*spoil)(MemoryFiles&);
    const char* message;
  } cases[] = {
      {"no original", [](MemoryFiles& fs) { fs.files.clear(); }, "out/fuel.gau: no such file"},
      {"cut short", [](MemoryFiles& fs) { fs.files[MemoryFiles::kOriginal].resize(0x300); }, "out/fuel.gau: "},
      {"no folder", [](MemoryFiles& fs) { fs.refused_folders.insert(kFolder); },
       "T\\gaugehost-view-7: cannot make the folder for the viewer's copies of the module"},
      {"no copy's folder", [](MemoryFiles& fs) { fs.refused_folders.insert("T\\gaugehost-view-7\\1"); },
       "T\\gaugehost-view-7\\1: cannot make the folder for a copy of the module"},
      {"copy not written", [](MemoryFiles& fs) { fs.files["T\\gaugehost-view-7\\1\\fuel.gau"] = {}; },
       "T\\gaugehost-view-7\\1\\fuel.gau: cannot write the viewer's copy of the module"},
  };
  for (const Case& c : cases) {
    MemoryFiles fs;
    fs.put(MemoryFiles::kOriginal, whole_pe());
    c.spoil(fs);
    try {
      ModuleCopies copies(fs, MemoryFiles::kOriginal, kFolder);
      ADD_FAILURE() << c.name << ": taken";
    } catch (const HostError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << c.name << ": " << e.what();
    }
    fs.files.erase("T\\gaugehost-view-7\\1\\fuel.gau");  // the one the case put there itself
    EXPECT_TRUE(fs.made().empty()) << c.name;
  }
}

TEST(ModuleCopies, AChangeThatIsNoModuleIsRefusedOnceAndTheKeptCopyStays) {
  MemoryFiles fs;
  fs.put(MemoryFiles::kOriginal, whole_pe());
  ModuleCopies copies(fs, MemoryFiles::kOriginal, kFolder);
  std::string kept = copies.kept();
  fs.put(MemoryFiles::kOriginal, std::vector<uint8_t>(0x300, 0));
  EXPECT_EQ(copies.poll(), std::nullopt);
  EXPECT_THROW(copies.poll(), HostError);
  EXPECT_EQ(copies.poll(), std::nullopt);
  EXPECT_EQ(copies.kept(), kept);
  EXPECT_TRUE(fs.files.count(kept));
}

}  // namespace
