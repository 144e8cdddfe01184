#include "default_picture_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "model/catalogue_file.h"

namespace {

// Each variable half-way from its start to the far end of its range, whole
// numbers toward the start for s32 and bits; every number the catalogue
// reader takes, hex and exponents too, and whatever a quoted value holds.
TEST(DefaultPictureSettings, SetsEachVariableHalfWayToTheFarEnd) {
  struct Case {
    const char* declaration;
    const char* line;
  } cases[] = {
      {"variable 0x500 airspeed f64 start=40 range=40..200 step=5", "set 0x500 120  # airspeed"},
      {"variable 0x501 deviation f64 range=-127..127", "set 0x501 63.5  # deviation"},
      {"variable 0x502 bug s32 start=3 range=-5..4", "set 0x502 -1  # bug"},
      {"variable 0x503 flag s32 range=0..2", "set 0x503 1  # flag"},
      {"variable 0x504 switch s32 range=0..1", "set 0x504 1  # switch"},
      {"variable 0x505 flow f64 range=-10.5..2.25", "set 0x505 -5.25  # flow"},
      {"variable 0x506 lamps bits range=0x0..0xFF", "set 0x506 127  # lamps"},
      {"  variable   0x507 spaced f64 start=-1.5 range=-2..8", "set 0x507 3.25  # spaced"},
      {"variable 0x508 tiny f64 range=0..1e-7", "set 0x508 5e-08  # tiny"},
      {"variable 0x509 vt f64 meaning=\"see range=1..2\" range=0..10", "set 0x509 5  # vt"},
      {"variable 0x50A still s32 range=0..0", "set 0x50A 0  # still"},
  };
  for (const Case& c : cases) {
    Catalogue catalogue = parse_catalogue(std::string(c.declaration) + "\r\n", "gauge.catalogue");
    std::string settings = default_picture_settings({catalogue});
    std::string lines = settings.substr(settings.find("\nset ") + 1);
    EXPECT_EQ(lines, std::string(c.line) + "\n") << c.declaration;
  }
}

// The settings set what the catalogue reader read, whatever else the line
// holds: a meaning that reads like a range is no range.
TEST(DefaultPictureSettings, FollowTheReaderNotTheLooksOfTheLine) {
  Catalogue catalogue =
      parse_catalogue("variable 0x501 vt f64 meaning=\"see range=1..2\" range=0..10\n", "gauge.catalogue");
  const CatalogueVariable& v = catalogue.variables.at(0x501);
  EXPECT_EQ(away_from_rest(v), (v.start + v.high) / 2);
  EXPECT_EQ(away_from_rest(v), 5);
}

TEST(DefaultPictureSettings, ALaterFileReplacesAVariableAndTheLinesGoByNumber) {
  std::string settings = default_picture_settings({
      parse_catalogue("variable 0x600 b f64 range=0..4\nvariable 0x20 a f64 range=0..2\n", "one.catalogue"),
      parse_catalogue("variable 0x600 b2 f64 range=0..8\n", "two.catalogue"),
  });
  EXPECT_EQ(settings.substr(settings.find("\nset ") + 1), "set 0x20 1  # a\nset 0x600 4  # b2\n");
  EXPECT_EQ(settings.rfind("# Written by the build", 0), 0u) << settings;
}

}  // namespace
