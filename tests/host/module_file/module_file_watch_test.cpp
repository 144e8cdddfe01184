// When the viewer takes a rebuilt module file: the poll sequence and the
// check that the file is a whole PE file.
#include "module_file/module_file_watch.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "module_file/whole_pe_file.h"

namespace {

TEST(PeFileProblem, AWholeFilePasses) {
  std::vector<uint8_t> b = whole_pe();
  EXPECT_EQ(pe_file_problem(b.data(), b.size()), "");
}

TEST(PeFileProblem, NamesWhatIsMissingOrWrong) {
  struct Case {
    const char* name;
    void (*spoil)(std::vector<uint8_t>&);
    const char* problem;  // a part of the message
  };
  const Case cases[] = {
      {"empty", [](std::vector<uint8_t>& b) { b.clear(); }, "before the end of its DOS header"},
      {"text", [](std::vector<uint8_t>& b) { std::memcpy(b.data(), "This is", 7); }, "no MZ"},
      {"PE header beyond the end", [](std::vector<uint8_t>& b) { put32(b, 0x3C, 0xFFFFFFF0); },
       "before the end of its PE header"},
      {"no PE signature", [](std::vector<uint8_t>& b) { b[kPe + 1] = 'X'; }, "no PE signature"},
      {"64-bit image", [](std::vector<uint8_t>& b) { put16(b, kPe + 24, 0x20B); }, "not a 32-bit PE image"},
      {"section table beyond the end", [](std::vector<uint8_t>& b) { put16(b, kPe + 4 + 2, 60); },
       "before the end of its section table"},
      {"cut inside a section", [](std::vector<uint8_t>& b) { b.resize(0x300); }, "section 2's data"},
      {"cut inside the symbols", [](std::vector<uint8_t>& b) { b.resize(kSymbols + 10); }, "symbol table"},
      {"cut inside the strings", [](std::vector<uint8_t>& b) { b.pop_back(); }, "string table"},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> b = whole_pe();
    c.spoil(b);
    std::string problem = pe_file_problem(b.data(), b.size());
    EXPECT_NE(problem.find(c.problem), std::string::npos)
        << c.name << ": expected a problem with \"" << c.problem << "\", got \"" << problem << "\"";
  }
}

TEST(PeFileProblem, AFileWithoutSymbolsNeedsNoSymbolTable) {
  std::vector<uint8_t> b = whole_pe();
  put32(b, kPe + 4 + 8, 0);
  b.resize(kSymbols);
  EXPECT_EQ(pe_file_problem(b.data(), b.size()), "");
}

// Each poll's stamp, and whether that poll offers the file.
struct Poll {
  FileStamp stamp;
  bool offered;
};

TEST(ModuleFileWatch, OffersAChangeOnceTheFileStandsStill) {
  const FileStamp loaded{.exists = true, .size = 100, .written = 1};
  const FileStamp writing{.exists = true, .size = 40, .written = 2};
  const FileStamp grown{.exists = true, .size = 90, .written = 3};
  const FileStamp done{.exists = true, .size = 120, .written = 4};
  const FileStamp gone{};
  const FileStamp emptied{.exists = true, .size = 0, .written = 5};
  struct Case {
    const char* name;
    std::vector<Poll> polls;
  };
  const Case cases[] = {
      {"unchanged", {{loaded, false}, {loaded, false}, {loaded, false}}},
      {"written once", {{done, false}, {done, true}}},
      {"written in steps", {{writing, false}, {grown, false}, {done, false}, {done, true}}},
      {"removed while the build links", {{gone, false}, {gone, false}, {done, false}, {done, true}}},
      {"written back as it was", {{writing, false}, {loaded, false}, {loaded, false}}},
      {"emptied, then written after a pause", [&] {
         std::vector<Poll> polls(ModuleFileWatch::kEmptyFileStillPolls, Poll{emptied, false});
         polls.insert(polls.end(), {{done, false}, {done, true}});
         return polls;
       }()},
      {"left empty", [&] {
         std::vector<Poll> polls(ModuleFileWatch::kEmptyFileStillPolls, Poll{emptied, false});
         polls.push_back({emptied, true});
         return polls;
       }()},
  };
  for (const Case& c : cases) {
    ModuleFileWatch watch(loaded);
    for (size_t i = 0; i < c.polls.size(); ++i)
      EXPECT_EQ(watch.settled_change(c.polls[i].stamp), c.polls[i].offered) << c.name << ", poll " << i + 1;
  }
}

TEST(ModuleFileWatch, ATakenFileIsNotOfferedAgainUntilItChanges) {
  const FileStamp loaded{.exists = true, .size = 100, .written = 1};
  const FileStamp broken{.exists = true, .size = 7, .written = 2};
  const FileStamp mended{.exists = true, .size = 120, .written = 3};
  ModuleFileWatch watch(loaded);
  EXPECT_FALSE(watch.settled_change(broken));
  ASSERT_TRUE(watch.settled_change(broken));
  watch.take(broken);  // refused: the last good module stays
  EXPECT_FALSE(watch.settled_change(broken)) << "a refused file is offered again";
  EXPECT_FALSE(watch.settled_change(mended));
  EXPECT_TRUE(watch.settled_change(mended)) << "the mended file is not offered";
}

}  // namespace
