#include "catalogue_copy.h"

#include <gtest/gtest.h>

#include <string>

#include "base/host_error.h"

namespace {

const CatalogueRenames kCopy{
    .words = {{"cdi_course_deviation", "vsi_needle_value"}, {"course indicator", "vertical speed"}},
    .prefixes = {{"cdi_", "vsi_"}},
    .meaning = "WRITE HERE what this means",
};

// The names and the meanings change, and nothing else of the file: its
// byte order mark, CRLF and LF line ends, blank and comment lines, the
// spacing and order of each entry's words, the line without a line end.
TEST(CatalogueCopy, RenamesEntriesAndKeepsTheFileAsItWasWritten) {
  std::string text =
      "\xEF\xBB\xBF# The course indicator's variables.\r\n"
      "\r\n"
      "variable  0x28 cdi_course_deviation   f64 range=-127..127 meaning=\"how far; # not a comment\"  # the needle\r\n"
      "\tvariable 0x2B cdi_to_from s32 meaning=bare range=0..2\n"
      "variable 0x2D other f64 range=0..359 unit=\"degrees\"\n"
      "event 0x1007E cdi_course_down step 0x2D -1 wrap meaning=\"the knob\"";
  std::string expected =
      "\xEF\xBB\xBF# The vertical speed's variables.\r\n"
      "\r\n"
      "variable  0x28 vsi_needle_value   f64 range=-127..127 meaning=\"WRITE HERE what this means\"  # the needle\r\n"
      "\tvariable 0x2B vsi_to_from s32 meaning=\"WRITE HERE what this means\" range=0..2\n"
      "variable 0x2D other f64 range=0..359 unit=\"degrees\"\n"
      "event 0x1007E vsi_course_down step 0x2D -1 wrap meaning=\"WRITE HERE what this means\"";
  EXPECT_EQ(copy_catalogue(text, "in.catalogue", "out.catalogue", kCopy), expected);
}

// What a comment's words become: whole words, a capital first letter kept,
// the longest rename first, and nothing renamed twice.
TEST(CatalogueCopy, RenamesTheWordsOfComments) {
  struct Case {
    const char* comment;
    const char* copied;
  } cases[] = {
      {"# the course indicator reads", "# the vertical speed reads"},
      {"# Course indicator: its knob", "# Vertical speed: its knob"},
      {"# course indicators and a course  indicator", "# course indicators and a course  indicator"},
      {"#cdi_header, xcdi_header, CDI_header", "#vsi_header, xcdi_header, CDI_header"},
      {"# cdi_course_deviation, cdi_course_deviations", "# vsi_needle_value, vsi_course_deviations"},
      {"# vsi_ stays and course indicator_x is one word", "# vsi_ stays and course indicator_x is one word"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(copy_catalogue(std::string(c.comment) + "\n", "in.catalogue", "out.catalogue", kCopy),
              std::string(c.copied) + "\n")
        << c.comment;

  CatalogueRenames chained{.words = {{"a", "b"}}, .prefixes = {{"b", "c"}, {"bb", "d"}}};
  EXPECT_EQ(copy_catalogue("# a bbx bx\n", "in.catalogue", "out.catalogue", chained), "# b dx cx\n");
}

// A line the reader refuses, in the file or in the copy, is named as the
// reader names it; what the copy would have made is refused, not written.
TEST(CatalogueCopy, RefusesWhatTheReaderRefuses) {
  struct Case {
    const char* text;
    CatalogueRenames renames;
    const char* message;
  } cases[] = {
      {"variable 0x28 a f64 range=0..1\nvariable 0x29 b f64\n", {}, "in.catalogue:2: variable 0x29 needs range=LOW..HIGH"},
      {"variable 0x28 a f64 range=0..1\n", {.words = {{"a", "9a"}}}, "out.catalogue:1: "},
      {"event 0x10000 e none meaning=\"m\"\n", {.meaning = "a \"quoted\" word"}, "out.catalogue:1: column "},
  };
  for (const Case& c : cases) {
    try {
      ADD_FAILURE() << c.text << " was copied as " << copy_catalogue(c.text, "in.catalogue", "out.catalogue", c.renames);
    } catch (const HostError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << "expected \"" << c.message << "...\", got " << e.what();
    }
  }
}

}  // namespace
