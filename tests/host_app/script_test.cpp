/*
 * Tests the script runner. splitWords breaks a line into words, honouring quotes and backslash
 * escapes. runScript runs each line as a session command and stops with a ScriptError that carries
 * the file name, the line number and the form it expected. Two whole sessions check that a script
 * drives a fixture plug-in end to end and that the quitting notice reaches each plug-in once.
 */
#include <gtest/gtest.h>

#include "host/session/script_runner.hpp"
#include "host/session/script_words.hpp"
#include "test_support.hpp"

namespace {

using hosttest::Harness;

struct Words {
  std::string line;
  std::vector<std::string> words;
};

void PrintTo(const Words& w, std::ostream* os) {
  *os << testing::PrintToString(w.line);
}

class SplitWords : public testing::TestWithParam<Words> {};

TEST_P(SplitWords, Splits) {
  EXPECT_EQ(host::splitWords(GetParam().line), GetParam().words);
}

// A quote may start mid-word and joins with what follows, so "my file".svg is one word. Inside
// quotes a backslash escapes a quote or a backslash. "" yields an empty word rather than none, and
// a trailing carriage return is dropped.
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitWords,
    testing::Values(Words{"", {}}, Words{"   \t ", {}}, Words{"wait", {"wait"}},
                    Words{"  select  #a\t#b ", {"select", "#a", "#b"}},
                    Words{"choose \"Object > Path > Add Arrowhead\"",
                          {"choose", "Object > Path > Add Arrowhead"}},
                    Words{"open \"my file\".svg", {"open", "my file.svg"}},
                    Words{R"(choose "say \"hi\" \\ there")", {"choose", R"(say "hi" \ there)"}},
                    Words{"open \"\"", {"open", ""}}, Words{"wait 2\r", {"wait", "2"}}));

TEST(SplitWords, AnUnclosedQuoteIsAnError) {
  EXPECT_THROW(host::splitWords("choose \"Add Arrowhead"), host::CommandError);
}

struct BadScript {
  const char* label;
  std::string script;
  std::string expected;  // the whole message after "<name>:"
};

void PrintTo(const BadScript& c, std::ostream* os) {
  *os << c.label;
}

class ScriptErrors : public testing::TestWithParam<BadScript> {};

TEST_P(ScriptErrors, StopWithFileLineAndWhatWasExpected) {
  Harness h;
  std::istringstream script(GetParam().script);
  try {
    host::runScript(h.session, script, "session.txt");
    FAIL() << "the script ran through";
  } catch (const host::ScriptError& e) {
    EXPECT_EQ(std::string(e.what()), "session.txt:" + GetParam().expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptErrors,
    testing::Values(
        BadScript{"unknown_command", "# a session\n\nfrobnicate now\n",
                  "3: unknown command \"frobnicate\"; expected one of load, started, open, "
                  "select, modifiers, choose, wait, quitting, unload, save, today, appdata, "
                  "click, type, key, ok, clipboard, screen, host-version, os-version, browser, "
                  "help"},
        BadScript{"too_many_arguments", "started\nstarted twice\n", "2: expected \"started\""},
        BadScript{"missing_argument", "  open\n", "1: expected \"open FILE\""},
        BadScript{"select_word", "wait 0\nselect some\n",
                  "2: select: expected all, none or #ID..., got \"some\""},
        BadScript{"select_without_document", "select all\n", "1: select: no document is open"},
        BadScript{"modifiers_word", "modifiers shift+meta\n",
                  "1: modifiers: expected none, shift, alt or ctrl (combined with +), got "
                  "\"shift+meta\""},
        BadScript{"wait_number", "wait soon\n",
                  "1: wait: expected a number of seconds, got \"soon\""},
        BadScript{"wait_negative", "wait -1\n", "1: wait: expected seconds from 0 to 86400"},
        BadScript{"unclosed_quote", "\n\nchoose \"Add\n", "3: unclosed quote starting at column 8"},
        BadScript{"choose_unknown", "choose \"Add Arrowhead\"\n",
                  "1: no menu item \"Add Arrowhead\"; the menus hold no plug-in items"},
        BadScript{"save_without_document", "save out.svg\n", "1: save: no document is open"},
        BadScript{"unload_nothing", "unload\n", "1: unload: no plug-in is loaded"},
        BadScript{"load_refused", "load " VARIANT_WRONG_KIND "\n",
                  std::string("1: ") + VARIANT_WRONG_KIND +
                      ": property list gives plug-in kind \"8BFM\" (expected \"SPEA\")"}),
    [](const auto& test) { return std::string(test.param.label); });

// The bare load loads the harness's default library, FixtureAlpha. The script then opens an SVG
// with one path, selects it by id, holds shift, chooses Alpha's item and saves.
TEST(Scripts, ASessionRunsThroughAndQuitsLikeAHost) {
  Harness h;
  const std::string svg = h.dir.write(
      "in.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg"><path id="p" d="M0 5 L10 5" stroke="black"/></svg>)");
  std::istringstream script("load\nstarted\nopen " + svg +
                            "\nselect #p\nmodifiers shift\n"
                            "choose \"Object > Path > Mark Ends\"\nsave " +
                            h.dir.file("out.svg") + "\n");
  host::runScript(h.session, script, "session.txt");
  EXPECT_TRUE(h.said("[FixtureAlpha] marked 1"));
  // Reversed first: the mark sits on the former first anchor.
  EXPECT_TRUE(h.said("[FixtureAlpha] marked end 0,-5"));
  // The saved file has two paths, one of them created by the plug-in.
  EXPECT_NE(h.out.str().find("saved " + h.dir.file("out.svg") + " (2 paths, 1 created)"),
            std::string::npos)
      << h.out.str();
  // started sent one notification, to Alpha; the shutdown notice comes only when the session is
  // finished.
  EXPECT_EQ(h.events("notification sent").size(), 1u);

  h.session.finish();  // what follows the end of a script
  const auto notified = h.events("notification sent");
  ASSERT_EQ(notified.size(), 2u);
  EXPECT_EQ(notified[1].text("type"), "AI Application Shutdown Notifier");
  // finish also unloads the one loaded plug-in.
  EXPECT_EQ(h.events("plugin unloaded").size(), 1u);
}

TEST(Scripts, QuittingIsNotSentTwice) {
  Harness h;
  std::istringstream script("load\nquitting\nload " FIXTURE_BRAVO_PATH "\n");
  host::runScript(h.session, script, "session.txt");
  h.session.finish();
  // Only Bravo, loaded after the first quitting, gets it at the end.
  const auto sent = h.events("notification sent");
  // Two notices in all: Alpha's from the script's quitting, listed under its own name, and Bravo's
  // from finish; finish still unloads both.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].text("plugin"), "Alpha");
  EXPECT_EQ(sent[1].text("plugin"), "FixtureBravo");
  EXPECT_EQ(h.events("plugin unloaded").size(), 2u);
}

}  // namespace
