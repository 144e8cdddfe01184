// A folder of its own for the running test, under the test run's temporary
// folder, named by a prefix and the test's name: made empty when the test
// starts and removed, with all it holds, when the test ends, so that no
// test finds an earlier run's files or leaves its own behind.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

struct TestFolder {
  std::string dir;
  explicit TestFolder(const std::string& prefix)
      : dir(testing::TempDir() + prefix + testing::UnitTest::GetInstance()->current_test_info()->name()) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  ~TestFolder() {
    std::error_code ignored;  // a folder a test could not remove fails no test
    std::filesystem::remove_all(dir, ignored);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  std::string path(const std::string& name) const { return dir + "/" + name; }
  // Writes `text` as it is (no line-end translation); returns the file's path.
  std::string write(const std::string& name, const std::string& text) const {
    std::ofstream(path(name), std::ios::binary) << text;
    return path(name);
  }
};
