// One go of plugin-host on small drawings, one per construct of real files:
// the saved file is the one read plus the arrowheads and selection marks, and
// each arrowhead is where the same path drawn without any transform gets it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "host/svg/svg.hpp"
#include "host_run.hpp"
#include "row_name.hpp"
#include "temp_files.hpp"

namespace {

using hosttest::readFile;
using hosttest::TempDir;
using plugin_test::pluginHost;

// One drawing per row. file is both the input and what the saved file must equal once the
// session's additions are stripped.
struct Construct {
  const char* name;
  std::string file;
  std::string target;  // id of the path that gets an arrowhead ("" for none)
  int arrowheads;      // how many the file gets
};

// Wraps body in a 200 by 200 root element; head, such as a prolog or doctype, goes before it.
std::string svg(const std::string& body, const std::string& head = {}) {
  return head + "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"200\">\n" + body +
         "\n</svg>\n";
}

// The saved file without what the session added.
std::string withoutAdditions(std::string saved) {
  // Matches an arrowhead as saved: a path with only d and a style ending in marker:none, with its
  // newline and indent. The second pattern matches the selection attributes. Removing both should
  // give back the input byte for byte.
  static const std::regex arrowhead(R"x(\n?[ \t]*<path d="[^"]*" style="[^"]*marker:none"/>)x");
  static const std::regex marks(R"x( data-(fully-)?selected="true")x");
  saved = std::regex_replace(saved, arrowhead, "");
  return std::regex_replace(saved, marks, "");
}

// Keeps paths parsed from the file at or after byte offset from and without an id. Input paths
// without an id pass too, which the caller filters out.
std::vector<const host::Art*> newPaths(const host::Document& doc, std::size_t from) {
  std::vector<const host::Art*> out;
  doc.forEachArt([&](const host::Art& art) {
    if (art.kind == host::ArtKind::Path && art.fromSource() && art.sourceBegin() >= from &&
        art.id.empty())
      out.push_back(&art);
  });
  return out;
}

// The arrowheads the plug-in draws for a path of these document coordinates
// in a file without transforms.
std::vector<host::Segment> referenceArrowhead(const TempDir& dir, const host::Art& target) {
  std::string d;
  const auto point = [](host::Point p) {
    char buffer[80];
    // Writes y negated, turning document coordinates into the file's y-down frame. %.17g keeps
    // each double exact through the round trip.
    std::snprintf(buffer, sizeof buffer, "%.17g,%.17g ", p.x, -p.y);
    return std::string(buffer);
  };
  const auto& s = target.segments;
  d = "M " + point(s[0].p);
  for (std::size_t i = 1; i < s.size(); ++i)
    d += "C " + point(s[i - 1].out) + point(s[i].in) + point(s[i].p);
  const std::string in = dir.write(
      "reference.svg", svg("<path id=\"r\" d=\"" + d + "\" stroke=\"#000\" fill=\"none\"/>"));
  const std::string out = dir.file("reference-out.svg");
  // Runs the same command on a file with no transform; the arrowhead it makes is the expected one.
  const auto run =
      pluginHost(dir, {in, "--select", "all", "--choose", "Add Arrowhead", "--save", out});
  EXPECT_EQ(run.code, 0) << run.err;
  const host::Document doc = host::readSvg(out);
  const auto made = newPaths(doc, 0);
  EXPECT_EQ(made.size(), 1u);
  // Returns an empty vector when nothing was made; the EXPECT above has already failed in that
  // case.
  return made.empty() ? std::vector<host::Segment>{} : made.front()->segments.toVector();
}

class Constructs : public ::testing::TestWithParam<Construct> {};

TEST_P(Constructs, SavedAsReadPlusArrowheadsInPlace) {
  const Construct& c = GetParam();
  TempDir dir;
  const std::string in = dir.write("in.svg", c.file);
  const std::string out = dir.file("out.svg");
  const auto run =
      pluginHost(dir, {in, "--select", "all", "--choose", "Add Arrowhead", "--save", out});
  ASSERT_EQ(run.code, 0) << run.err;
  const std::string saved = readFile(out);
  EXPECT_EQ(withoutAdditions(saved), c.file) << saved;

  const host::Document after = host::readSvg(out);
  const auto made = newPaths(after, 0);
  // New art is the paths without id whose bytes are not in the file read.
  std::vector<const host::Art*> arrowheads;
  // A path counts as an arrowhead only if its saved bytes start with a bare path tag and its first
  // 40 bytes never occur in the input. This keeps input paths without an id, such as
  // ClosedPathGetsNone's, from counting.
  for (const host::Art* art : made)
    if (saved.compare(art->sourceBegin(), 9, "<path d=\"") == 0 &&
        c.file.find(saved.substr(art->sourceBegin(), 40)) == std::string::npos)
      arrowheads.push_back(art);
  ASSERT_EQ(static_cast<int>(arrowheads.size()), c.arrowheads) << saved;
  // Rows without a target check only the count, e.g. the compound path: two open subpaths give 2
  // and the one closed by z gives none.
  if (c.target.empty()) return;

  const host::Document before = host::readSvg(in);
  const host::Art* target = before.findById(c.target);
  ASSERT_NE(target, nullptr);
  // The target's segments as read are document coordinates, which the reference file writes out
  // with no transform.
  const std::vector<host::Segment> expected = referenceArrowhead(dir, *target);
  ASSERT_EQ(arrowheads.front()->segments.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto near = [](host::Point a, host::Point b) {
      // The tolerance grows with the expected point's size: at (100, 50) it is 1e-12 * 151 =
      // 1.51e-10.
      const double tolerance = 1e-12 * (1 + std::abs(b.x) + std::abs(b.y));
      return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
    };
    const host::Segment& got = arrowheads.front()->segments[i];
    EXPECT_TRUE(near(got.p, expected[i].p)) << i << ": " << got.p.x << "," << got.p.y;
    EXPECT_TRUE(near(got.in, expected[i].in)) << i;
    EXPECT_TRUE(near(got.out, expected[i].out)) << i;
  }
  // Black fill and no stroke in every row, including the one whose style sheet sets fill red for
  // everything.
  EXPECT_EQ(arrowheads.front()->style->fillPaint, true);
  EXPECT_EQ(arrowheads.front()->style->strokePaint, false);
  EXPECT_EQ(arrowheads.front()->style->fillColor.red, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, Constructs,
    ::testing::Values(
        Construct{
            "PlainPath",
            svg(R"x(  <path id="t" d="M 10 10 C 40 0 60 40 90 20" stroke="#000" fill="none"/>)x"),
            "t", 1},
        Construct{"SkewedAndUnevenlyScaledGroup",
                  svg(R"x(  <g transform="translate(20,30) skewX(25) scale(2,0.5)">
    <path id="t" d='M 0 0 L 30 10' stroke="red" fill="none"/>
  </g>)x"),
                  "t", 1},
        Construct{"NestedRotatedGroups",
                  svg(R"x(  <g transform="rotate(30 50 50)"><g transform="translate(5 5)">
    <path id="t" d="m 1,2 c 10,0 20,10 30,10" stroke="#123456" fill="none"/></g></g>)x"),
                  "t", 1},
        Construct{"NestedSvgWithViewBox",
                  svg(R"x(  <svg x="10" y="20" width="100" height="50" viewBox="0 0 10 10">
    <path id="t" d="M 1 1 L 9 9" stroke="#000" fill="none" stroke-width="0.1"/>
  </svg>)x"),
                  "t", 1},
        Construct{"StyleSheetCannotRecolourTheArrowhead",
                  svg(R"x(  <style>* { fill: red } .s { stroke: blue }</style>
  <path id="t" class="s" d="M 10 10 L 100 100" style="fill:none"/>)x"),
                  "t", 1},
        Construct{"Line",
                  svg(R"x(  <line id="t" x1="10" y1="10" x2="90" y2="40" stroke="#000"/>)x"), "t",
                  1},
        Construct{
            "Polyline",
            svg(R"x(  <polyline id="t" points="10,10 50,80 90,20" stroke="#000" fill="none"/>)x"),
            "t", 1},
        Construct{"ClosedShapesGetNone",
                  svg(R"x(  <rect x="1" y="1" width="20" height="10" rx="3" stroke="#000"/>
  <circle cx="50" cy="50" r="10" stroke="#000"/>
  <ellipse cx="90" cy="50" rx="10" ry="5" stroke="#000"/>
  <polygon points="1,1 20,1 10,20" stroke="#000"/>)x"),
                  "", 0},
        Construct{
            "ArcAndQuadratic",
            svg(R"x(  <path id="t" d="M 10 10 A 30 20 15 0 1 80 60 Q 100 80 120 60" stroke="#000" fill="none"/>)x"),
            "t", 1},
        Construct{
            "CompoundPathGetsOneArrowheadPerOpenMember",
            svg(R"x(  <path id="c" d="M 10 10 L 90 10 M 10 30 L 90 50 M 5 60 h 20 v 20 z" stroke="#000" fill="none"/>)x"),
            "", 2},
        Construct{
            "DoctypeEntitiesAndLeadingComments",
            svg(R"x(  <path id="t" d="M 10 10 L 100 10" stroke="&#x23;000" fill="none" xlink:href="&ns_xlink;"/>)x",
                "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
                "<!-- made by hand -->\n<?xml-stylesheet href=\"a.css\"?>\n"
                "<!DOCTYPE svg [\n  <!ENTITY ns_xlink \"http://www.w3.org/1999/xlink\">\n]>\n"),
            "t", 1},
        Construct{"UseIsPlacedArtAndGetsNone",
                  svg(R"x(  <defs><path id="p" d="M 0 0 L 10 0" stroke="#000"/></defs>
  <use href="#p" x="20"/>)x"),
                  "", 0},
        Construct{"ClosedPathGetsNone",
                  svg(R"x(  <path d="M 0 0 L 10 0 L 10 10 Z" stroke="#000"/>)x"), "", 0},
        // As renderers draw them: d up to its error, a transform closed by its end.
        Construct{
            "PathDataWithAnErrorAtItsEnd",
            svg(R"x(  <path id="t" d="M 10 10 L 50 40 90 20 L" stroke="#000" fill="none"/>)x"), "t",
            1},
        Construct{"TransformWithoutItsClosingBracket",
                  svg(R"x(  <g transform="translate(20,30) skewX(25">
    <path id="t" d="M 0 0 L 30 10" stroke="#000" fill="none"/>
  </g>)x"),
                  "t", 1},
        Construct{"SingleQuotesTabsAndEmptyGroup",
                  svg("\t<g\n\t  id='g'\t/>\n\t<path\tid='t'  d='M 5 5 L 50 5'   stroke='#000' "
                      "fill='none' />"),
                  "t", 1}),
    test_common::RowName());

}  // namespace

namespace {

// A FIFO would block the host until something writes to it.
TEST(DrawingFiles, AFifoIsRefusedByAScriptAsByTheOneGo) {
  TempDir dir;
  const std::string fifo = dir.file("drawing.svg");
  // A named pipe with owner-only access; nothing ever opens it for writing.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto oneGo = pluginHost(dir, {fifo, "--save", dir.file("out.svg")});
  EXPECT_NE(oneGo.code, 0);
  EXPECT_NE(oneGo.err.find("document " + fifo + " does not exist or is no file"), std::string::npos)
      << oneGo.err;
  // The scripted open must refuse the pipe with the same message as the one go above.
  const std::string script = dir.write("session.txt", "open " + fifo + "\n");
  const auto scripted = pluginHost(dir, {"--script", script});
  EXPECT_NE(scripted.code, 0);
  EXPECT_NE(scripted.err.find("document " + fifo + " does not exist or is no file"),
            std::string::npos)
      << scripted.err;
}

TEST(DrawingFiles, GroupsNestedThousandsDeepGetTheirArrowhead) {
  TempDir dir;
  std::string body;
  // 6500 levels of nesting. The run passes no --select or --choose, yet the marker:none check
  // below shows an arrowhead is still added, and the rest of the file must come back unchanged.
  for (int i = 0; i < 6500; ++i) body += "<g>";
  body += R"x(<path id="deep" d="M 0 0 L 10 0" stroke="#000" fill="none"/>)x";
  for (int i = 0; i < 6500; ++i) body += "</g>";
  const std::string in = dir.write("deep.svg", svg(body));
  const auto run = pluginHost(dir, {in, "--save", dir.file("out.svg")});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(withoutAdditions(readFile(dir.file("out.svg"))), svg(body));
  EXPECT_NE(readFile(dir.file("out.svg")).find("marker:none"), std::string::npos);
}

}  // namespace
