#include "panel/panel_file.h"

#include <gtest/gtest.h>

#include "base/host_error.h"

namespace {

std::string refusal(const std::string& text) {
  try {
    parse_panel(text, "my.panel", "here");
  } catch (const HostError& e) {
    return e.what();
  }
  return "";
}

TEST(PanelFile, ReadsEveryEntryAndResolvesPathsAgainstItsFolder) {
  PanelFile p = parse_panel(
      "\xEF\xBB\xBF# Two gauges.\r\n"
      "panel 800 300 background=40,40,48   # a comment\r\n"
      "catalogue my.catalogue\r\n"
      "gauge nav ../dist/NAV.gau at=10,20 scale=2\r\n"
      "gauge twin_b /abs/two.gau gauge=2 at=300,20\r\n"
      "gauge twin_a two.gau gauge=\"FIRST OF TWO\"\r\n",
      "my.panel", "here");
  EXPECT_EQ(p.width, 800);
  EXPECT_EQ(p.height, 300);
  EXPECT_EQ(p.background, 0x282830u);
  EXPECT_EQ(p.background_image, "");
  EXPECT_EQ(p.where, "my.panel:2");
  ASSERT_EQ(p.catalogues.size(), 1u);
  EXPECT_EQ(p.catalogues[0], "here/my.catalogue");
  EXPECT_EQ(p.catalogue_wheres[0], "my.panel:3");
  ASSERT_EQ(p.gauges.size(), 3u);
  const PanelGauge& nav = p.gauges[0];
  EXPECT_EQ(nav.name, "nav");
  EXPECT_EQ(nav.module, "here/../dist/NAV.gau");
  EXPECT_EQ(nav.index, 1u);
  EXPECT_EQ(nav.header_name, "");
  EXPECT_EQ(nav.x, 10);
  EXPECT_EQ(nav.y, 20);
  EXPECT_EQ(nav.scale, 2);
  EXPECT_EQ(nav.where, "my.panel:4");
  EXPECT_EQ(p.gauges[1].module, "/abs/two.gau");
  EXPECT_EQ(p.gauges[1].index, 2u);
  EXPECT_EQ(p.gauges[1].scale, 1);
  EXPECT_EQ(p.gauges[2].header_name, "FIRST OF TWO");
  EXPECT_EQ(p.gauges[2].x, 0);
  EXPECT_EQ(p.find("twin_b"), &p.gauges[1]);
  EXPECT_EQ(p.find("twin"), nullptr);
}

TEST(PanelFile, ABackgroundThatIsNoColourIsAnImageFile) {
  PanelFile p = parse_panel("panel 10 10 background=wood.png\ngauge a a.gau\n", "my.panel", "here");
  EXPECT_EQ(p.background_image, "here/wood.png");
  EXPECT_EQ(parse_panel("panel 10 10\ngauge a a.gau\n", "my.panel", "here").background, 0u);
}

TEST(PanelFile, RefusesEachBadLineNamingFileAndLine) {
  const std::string panel = "panel 100 50\n";
  struct Case {
    std::string text;
    const char* message;
  } cases[] = {
      {panel + "gauge a a.gau\npanle 3 3\n",
       "my.panel:3: unknown entry \"panle\"; a line is a panel, catalogue or gauge entry"},
      {"gauge a a.gau\n", "my.panel: no panel line gives the panel's size"},
      {panel + "gauge a a.gau\npanel 10 10\n", "my.panel:3: a second panel line; my.panel:1 gives the panel's size"},
      {"panel 100\ngauge a a.gau\n", "my.panel:1: panel needs its HEIGHT"},
      {"panel 100 background=1,2,3\n", "my.panel:1: panel needs its HEIGHT before any KEY=VALUE"},
      {"panel 0 50\n", "my.panel:1: panel WIDTH must be a whole number from 1 to 8192, got \"0\""},
      {"panel 100 8193\n", "my.panel:1: panel HEIGHT must be a whole number from 1 to 8192, got \"8193\""},
      {"panel 100 5.5\n", "my.panel:1: panel HEIGHT must be a whole number from 1 to 8192, got \"5.5\""},
      {"panel 100 50 colour=red\n", "my.panel:1: unknown word \"colour=red\""},
      {"panel 100 50 background=1,2\n", "my.panel:1: background R,G,B takes 3 numbers separated by commas, got \"1,2\""},
      {"panel 100 50 background=1,2,256\n",
       "my.panel:1: background R,G,B must be a whole number from 0 to 255, got \"256\""},
      {"panel 100 50 background=\n", "my.panel:1: background= needs a colour R,G,B or an image file"},
      {panel, "my.panel: no gauge line; a panel shows at least one gauge"},
      {panel + "gauge\n", "my.panel:2: gauge needs its NAME"},
      {panel + "gauge a\n", "my.panel:2: gauge needs its MODULE"},
      {panel + "gauge 9a a.gau\n",
       "my.panel:2: gauge NAME must be letters, digits and _, starting with a letter, got \"9a\""},
      {panel + "gauge a a.gau\ngauge a b.gau\n",
       "my.panel:3: gauge name \"a\" is used twice; my.panel:2 names it first"},
      {panel + "gauge a a.gau gauge=0\n", "my.panel:2: gauge=N must be a whole number from 1 to 1024, got \"0\""},
      {panel + "gauge a a.gau gauge=\n", "my.panel:2: gauge= needs an index from 1 or the name of a GaugeHeader"},
      {panel + "gauge a a.gau at=5\n", "my.panel:2: at X,Y takes 2 numbers separated by commas, got \"5\""},
      {panel + "gauge a a.gau at=-1,0\n", "my.panel:2: at X,Y must be a whole number from 0 to 8191, got \"-1\""},
      {panel + "gauge a a.gau at=100,0\n", "my.panel:2: gauge a is placed at (100, 0), outside the 100 x 50 panel"},
      {panel + "gauge a a.gau at=0,50\n", "my.panel:2: gauge a is placed at (0, 50), outside the 100 x 50 panel"},
      {panel + "gauge a a.gau scale=0\n", "my.panel:2: scale must be a whole number from 1 to 8, got \"0\""},
      {panel + "gauge a a.gau scale=9\n", "my.panel:2: scale must be a whole number from 1 to 8, got \"9\""},
      {panel + "gauge a a.gau scale=1 scale=2\n", "my.panel:2: scale= is given twice"},
      {panel + "gauge a a.gau big\n", "my.panel:2: unknown word \"big\""},
      {panel + "gauge a a.gau gauge=\"x\n", "my.panel:2: column 21 opens a quote that is not closed"},
      {panel + "catalogue\n", "my.panel:2: catalogue takes one FILE"},
      {panel + "catalogue a b\n", "my.panel:2: catalogue takes one FILE"},
      {panel + "gauge a a.gau\x01\n", "my.panel:2: column 14 holds the control character 0x1; tab and CR may stand only between words"},
      {panel + "gauge a my gauges/a.gau\n", "my.panel:2: unknown word \"gauges/a.gau\""},
      {panel + "gauge a \"my gauges/a.gau\n", "my.panel:2: column 9 opens a quote that is not closed"},
      {panel + "gauge a \"my gauges\"/a.gau\n", "my.panel:2: column 20 follows a closing quote, which must end its word"},
      {panel + "gauge a my\"gauges\"/a.gau\n",
       "my.panel:2: column 11 holds a quote, which may open only a word, or a value right after KEY="},
      {panel + "gauge a \"\"\n", "my.panel:2: gauge MODULE is an empty path"},
      {panel + "catalogue \"\"\n", "my.panel:2: catalogue FILE is an empty path"},
      {panel + "gauge \"a\" a.gau\n", "my.panel:2: gauge NAME stands in no quotes"},
      {"panel \"100\" 50\ngauge a a.gau\n", "my.panel:1: panel WIDTH stands in no quotes"},
      {panel + "catalogue \"my sims/a.catalogue\" b\n", "my.panel:2: catalogue takes one FILE"},
  };
  for (const Case& c : cases) EXPECT_EQ(refusal(c.text), c.message) << c.text;
}

// A path may be quoted to hold spaces; `\` and `/` both separate folders;
// a drive letter, a UNC name or a root makes it whole, and any other is
// relative to the panel file's folder. The path as written is kept for
// messages.
TEST(PanelFile, ReadsPathsAsUsersWriteThem) {
  struct Case {
    const char* written;  // on a gauge line, a catalogue line and as background=
    const char* path;
  } cases[] = {
      {"\"my gauges/ZEPT_NAVDIAL.gau\"", "here/my gauges/ZEPT_NAVDIAL.gau"},
      {"..\\dist\\nav.gau", "here/../dist/nav.gau"},
      {"C:\\Panels\\nav.gau", "C:/Panels/nav.gau"},
      {"\"C:\\Program Files\\My Panels\\nav.gau\"", "C:/Program Files/My Panels/nav.gau"},
      {"\\\\server\\share\\nav.gau", "//server/share/nav.gau"},
      {"\"#1.gau\"", "here/#1.gau"},
  };
  for (const Case& c : cases) {
    const std::string written = c.written;
    const std::string bare = written[0] == '"' ? written.substr(1, written.size() - 2) : written;
    std::string text = "panel 400 200 background=";
    text.append(written).append("\r\ncatalogue ").append(written).append("\r\ngauge nav ").append(written);
    PanelFile p = parse_panel(text + " at=300,0\r\n", "my.panel", "here");
    ASSERT_EQ(p.gauges.size(), 1u) << written;
    EXPECT_EQ(p.gauges[0].module, c.path) << written;
    EXPECT_EQ(p.gauges[0].module_as_written, bare) << written;
    EXPECT_EQ(p.gauges[0].x, 300) << written;
    ASSERT_EQ(p.catalogues.size(), 1u) << written;
    EXPECT_EQ(p.catalogues[0], c.path) << written;
    EXPECT_EQ(p.catalogues_as_written[0], bare) << written;
    EXPECT_EQ(p.background_image, c.path) << written;
    EXPECT_EQ(p.background_as_written, bare) << written;
  }
}

TEST(PanelFile, APanelPathEndsInDotPanel) {
  struct Case {
    const char* path;
    bool panel;
  } cases[] = {{"a.panel", true}, {"dir/a.panel", true}, {".panel", false}, {"a.gau", false}, {"a.panel.gau", false}};
  for (const Case& c : cases) EXPECT_EQ(is_panel_path(c.path), c.panel) << c.path;
}

}  // namespace
