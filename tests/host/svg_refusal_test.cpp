/*
 * Parameterised tests pin down how readSvgText treats bad or unusual SVG text read under the name
 * drawing.svg. Refused rows must throw SvgError, and Opens rows must read and write back byte for
 * byte, optionally checking the kind of the first art. IgnoredValue and PathDrawnUpToTheError rows
 * must also write back unchanged, but must leave a matching entry in doc.notes; the latter also
 * counts the segments the first art kept. Two plain tests cover readSvg on a missing path and on a
 * folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "row_name.hpp"
#include "svg_test_support.hpp"

namespace host {
namespace {

// One Refused case: text is the whole file, and message only has to occur somewhere in the error
// text.
struct Refusal {
  const char* name;
  std::string text;     // the whole file
  std::string message;  // what the error must say, in full or in part
};

std::string withBody(const std::string& body) {
  return test::svgWith(body);
}

class Refused : public ::testing::TestWithParam<Refusal> {};

TEST_P(Refused, WithAMessageNamingFileElementAndFault) {
  try {
    // If this returns instead of throwing, the FAIL below marks the row as failed.
    readSvgText(GetParam().text, "drawing.svg");
    FAIL() << "read without error";
  } catch (const SvgError& e) {
    // Matching a substring lets a row give either the full message or only its distinctive tail.
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos)
        << "message: " << e.what();
    // Every refusal must be prefixed with the name passed to readSvgText, even when the row's
    // fragment leaves the name out.
    EXPECT_TRUE(std::string(e.what()).starts_with("drawing.svg: ")) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Refused,
    ::testing::Values(
        Refusal{"TransformArgumentCount", withBody(R"x(<path transform="rotate(1,2)" d="M0 0"/>)x"),
                "bad transform \"rotate(1,2)\": rotate cannot take 2 numbers"},
        Refusal{"UnknownTransform", withBody(R"x(<g id="g" transform="spin(3)"></g>)x"),
                "<g id=\"g\">: bad transform \"spin(3)\": unknown transform spin"},
        Refusal{"TextWithBadTransform", withBody(R"x(<text transform="scale(x)">a</text>)x"),
                "<text> at line 2: bad transform"},
        Refusal{"SelectionMarker", withBody(R"x(<path data-selected="yes" d="M0 0"/>)x"),
                "data-selected \"yes\" must be true or false"},
        Refusal{"NotXml", "this is < not xml", "drawing.svg: not an XML file"},
        Refusal{"Empty", "", "drawing.svg: not an XML file"},
        Refusal{"UnclosedElement", withBody("<g>"), "drawing.svg: not an XML file"},
        Refusal{"NotSvg", "<html/>",
                "drawing.svg: <html> at line 1: the root element must be <svg>"}),
    test_common::RowName());

// What the host refused before it read real drawings: these open now, and are
// saved as they were read.
struct Opening {
  const char* name;
  std::string text;
  // When this is nullopt the kind check is skipped. PercentWidth uses that because its file holds
  // no art.
  std::optional<ArtKind> kind;  // of the first art
};

class Opens : public ::testing::TestWithParam<Opening> {};

TEST_P(Opens, AndIsSavedByteForByte) {
  const Document doc = readSvgText(GetParam().text, "drawing.svg");
  // Writing must reproduce the input exactly, not just an equivalent drawing.
  EXPECT_EQ(svgText(doc), GetParam().text);
  if (GetParam().kind) {
    EXPECT_EQ(test::firstArt(doc).kind, *GetParam().kind);
  }
}

// A move after a close with nothing drawn after it stays a Path. A second subpath that draws, such
// as M 5 5 L 6 6 or l 3 3 after z, makes a CompoundPath.
INSTANTIATE_TEST_SUITE_P(
    Cases, Opens,
    ::testing::Values(
        Opening{"Arc", withBody(R"x(<path id="p3" d="M0 0 A 5 5 0 0 1 10 10"/>)x"), ArtKind::Path},
        Opening{"RelativeArc", withBody(R"x(<path d="M0 0 a 5 5 0 0 1 10 10"/>)x"), ArtKind::Path},
        Opening{"Quadratic", withBody(R"x(<path id="q" d="M0 0 Q 5 5 10 0"/>)x"), ArtKind::Path},
        Opening{"SmoothQuadratic", withBody(R"x(<path d="M0 0 t 10 0"/>)x"), ArtKind::Path},
        Opening{"MoveAfterClose", withBody(R"x(<path d="M0 0 L 1 1 Z M 2 2"/>)x"), ArtKind::Path},
        Opening{"SecondSubpath", withBody(R"x(<path d="M0 0 L 1 1 M 5 5 L 6 6"/>)x"),
                ArtKind::CompoundPath},
        Opening{"LineAfterClose", withBody(R"x(<path d="M0 0 L 1 1 z l 3 3"/>)x"),
                ArtKind::CompoundPath},
        Opening{"Rect", withBody(R"x(<rect id="r1" width="5" height="5"/>)x"), ArtKind::Path},
        Opening{"CircleInGroup", withBody(R"x(<g><circle r="5"/></g>)x"), ArtKind::Group},
        Opening{"Use", withBody(R"x(<use href="#a"/>)x"), ArtKind::Placed},
        Opening{"ForeignObject", withBody(R"x(<foreignObject/>)x"), ArtKind::Placed},
        Opening{"Gradient", withBody(R"x(<path fill="url(#g)" d="M0 0"/>)x"), ArtKind::Path},
        Opening{"InheritedCurrentColor",
                withBody(R"x(<g stroke="currentColor"><path id="c" d="M0 0"/></g>)x"),
                ArtKind::Group},
        Opening{"ClipUnderTransform",
                withBody(R"x(<g transform="scale(2)"><path clip-path="url(#c)" d="M0 0"/></g>)x"),
                ArtKind::Group},
        Opening{"ClassWithStyleSheet",
                withBody(R"x(<style>.a{fill:red}</style><path class="a" d="M0 0"/>)x"),
                ArtKind::Path},
        Opening{"UnclosedTransform", withBody(R"x(<path transform="translate(1 2" d="M0 0"/>)x"),
                ArtKind::Path},
        Opening{"PercentWidth", R"x(<svg xmlns="http://www.w3.org/2000/svg" width="100%"/>)x",
                std::nullopt}),
    test_common::RowName());

// Values that do not read are ignored, as the file's renderer ignores them, and
// reported; the file is saved as it was.
struct Ignored {
  const char* name;
  std::string body;
  // Only a fragment is given, so one row can match a note however much context the host puts
  // around it.
  std::string note;  // part of what the host reports
};

class IgnoredValue : public ::testing::TestWithParam<Ignored> {};

TEST_P(IgnoredValue, IsReportedAndTheFileSavedAsItWas) {
  const std::string text = withBody(GetParam().body);
  const Document doc = readSvgText(text, "drawing.svg");
  EXPECT_EQ(svgText(doc), text);
  std::string notes;
  // Joining the notes with newlines searches all of them at once, and prints every note when the
  // check fails.
  for (const std::string& note : doc.notes) notes += note + "\n";
  EXPECT_NE(notes.find(GetParam().note), std::string::npos) << notes;
}

// Each row holds one unreadable styling value. The element is still read, so the only trace is the
// note.
INSTANTIATE_TEST_SUITE_P(
    Cases, IgnoredValue,
    ::testing::Values(
        Ignored{"ShortHexColour", R"x(<path fill="#12" d="M0 0"/>)x", "bad colour \"#12\" in fill"},
        Ignored{"UnknownColourName", R"x(<path style="stroke: mauve" d="M0 0"/>)x",
                "bad colour \"mauve\" in stroke"},
        Ignored{"BadRgb", R"x(<path fill="rgb(1,2)" d="M0 0"/>)x",
                "bad colour \"rgb(1,2)\" in fill"},
        Ignored{"NegativeStrokeWidth", R"x(<path stroke-width="-1" d="M0 0"/>)x",
                "must not be negative"},
        Ignored{"UnknownCap", R"x(<path stroke-linecap="pointy" d="M0 0"/>)x",
                "stroke-linecap \"pointy\" is not supported"},
        Ignored{"BadStyleDeclaration", R"x(<path style="fill" d="M0 0"/>)x",
                "bad style declaration \"fill\""},
        Ignored{"MiterLimitBelowOne", R"x(<path style="stroke-miterlimit:0.0000000" d="M0 0"/>)x",
                "stroke-miterlimit"}),
    test_common::RowName());

// Path data that goes wrong is drawn up to the command where it does, as
// renderers draw it; the host reports where, and saves the file as it was.
struct BadData {
  const char* name;
  std::string body;
  // This is the number of segments the first art keeps after drawing stops.
  std::size_t anchors;  // of the first art
  std::string note;     // part of what the host reports
};

class PathDrawnUpToTheError : public ::testing::TestWithParam<BadData> {};

TEST_P(PathDrawnUpToTheError, IsReportedAndTheFileSavedAsItWas) {
  const std::string text = withBody(GetParam().body);
  const Document doc = readSvgText(text, "drawing.svg");
  EXPECT_EQ(svgText(doc), text);
  const Art& art = test::firstArt(doc);
  // Stopping early never changes the art's kind; it stays a single Path.
  EXPECT_EQ(art.kind, ArtKind::Path);
  EXPECT_EQ(art.segments.size(), GetParam().anchors);
  std::string notes;
  for (const std::string& note : doc.notes) notes += note + "\n";
  EXPECT_NE(notes.find(GetParam().note), std::string::npos) << notes;
}

// For M 0 0 L 1e 5 only the move survives, giving 1 segment. In LoneSign the move and the first L
// survive, giving 2, and a d without a leading M keeps 0. Character positions count from 1: in "M
// 0 0 X 1 1" the X is the seventh character.
INSTANTIATE_TEST_SUITE_P(
    Cases, PathDrawnUpToTheError,
    ::testing::Values(
        BadData{"BadExponent", R"x(<path id="n" d="M 0 0 L 1e 5"/>)x", 1,
                "<path id=\"n\">: d is drawn up to its error, as renderers draw it: bad number "
                "\"1e\" in d"},
        BadData{"LoneSign", R"x(<path d="M 0 0 L 1 1 L - 5"/>)x", 2, "bad number \"-\" in d"},
        BadData{"MissingNumber", R"x(<path d="M 0 0 L 5"/>)x", 1, "missing number for 'L' in d"},
        BadData{"NotStartingWithMove", R"x(<path d="L 0 0 1 1"/>)x", 0, "d must start with 'M'"},
        BadData{"UnknownCommand", R"x(<path d="M 0 0 X 1 1"/>)x", 1, "unknown command 'X' in d"},
        BadData{"ElementPositionWithoutId", "\n<path d=\"M 0 0 X 1 1\"/>", 1,
                "<path> at line 3: d is drawn up to its error, as renderers draw it: unknown "
                "command 'X' in d at character 7 of d"}),
    test_common::RowName());

TEST(Refused, MissingFileNamesTheFile) {
  // The folder under the temporary directory does not exist, so the open must fail.
  const std::string path = ::testing::TempDir() + "no-such-folder/missing.svg";
  try {
    readSvg(path);
    FAIL() << "read without error";
  } catch (const SvgError& e) {
    // The message is the path, then ": cannot open: ", then the system's error text.
    EXPECT_EQ(std::string(e.what()), path + ": cannot open: No such file or directory");
  }
}

TEST(Refused, FolderInsteadOfFile) {
  // Only the exception type is checked for a directory, not its message.
  EXPECT_THROW(readSvg(::testing::TempDir()), SvgError);
}

}  // namespace
}  // namespace host
