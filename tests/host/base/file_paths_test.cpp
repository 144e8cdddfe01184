#include "base/file_paths.h"

#include <gtest/gtest.h>

namespace {

TEST(FilePaths, ResolvesAgainstTheFolderOfTheFileThatNamesThem) {
  struct Case {
    const char* path;
    const char* base;
    const char* resolved;
  } cases[] = {
      {"nav.gau", "panels", "panels/nav.gau"},
      {"my gauges/nav.gau", "C:\\My Panels", "C:\\My Panels/my gauges/nav.gau"},
      {"..\\dist\\nav.gau", "panels", "panels/../dist/nav.gau"},
      {"nav.gau", "/", "/nav.gau"},
      {"nav.gau", "C:\\", "C:\\nav.gau"},
      {"C:\\Panels\\nav.gau", "panels", "C:/Panels/nav.gau"},
      {"d:nav.gau", "panels", "d:nav.gau"},
      {"\\\\server\\share\\nav.gau", "panels", "//server/share/nav.gau"},
      {"\\Panels\\nav.gau", "panels", "/Panels/nav.gau"},
      {"/srv/nav.gau", "panels", "/srv/nav.gau"},
      {"1:nav.gau", "panels", "panels/1:nav.gau"},
      {"nav.gau", "", "nav.gau"},
  };
  for (const Case& c : cases) EXPECT_EQ(resolve_path(c.path, c.base), c.resolved) << c.path << " from " << c.base;
}

TEST(FilePaths, FindsAFilesFolderAndName) {
  struct Case {
    const char* file;
    const char* folder;
    const char* name;
  } cases[] = {
      {"four.panel", ".", "four.panel"},
      {"panels/four.panel", "panels", "four.panel"},
      {"C:\\My Panels\\four.panel", "C:\\My Panels", "four.panel"},
      {"/four.panel", "/", "four.panel"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(folder_of(c.file), c.folder) << c.file;
    EXPECT_EQ(file_name_of(c.file), c.name) << c.file;
  }
}

TEST(FilePaths, AMessageNamesThePathAsWritten) {
  EXPECT_EQ(as_written("p/my gauges/a.gau: no such file", "p/my gauges/a.gau", "my gauges\\a.gau"),
            "my gauges\\a.gau: no such file");
  EXPECT_EQ(as_written("gauge=3, but p/a.gau lists 2; p/a.gau has", "p/a.gau", "a.gau"), "gauge=3, but a.gau lists 2; a.gau has");
  EXPECT_EQ(as_written("no module is loaded", "", "a.gau"), "no module is loaded");
}

}  // namespace
