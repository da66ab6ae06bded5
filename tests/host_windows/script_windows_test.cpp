// Session scripts that answer a plug-in's dialogs and alerts, and what the
// host does when a script moves on without answering them.
#include <gtest/gtest.h>

#include <algorithm>

#include "host/session/script_runner.hpp"
#include "test_support.hpp"

namespace {

using hosttest::Harness;

// An empty error means the script ran to its end.
struct Played {
  std::string error;  // the ScriptError, if any
};

// Runs the text as a session script named session.txt, the name that prefixes its error messages.
// A ScriptError becomes the returned error; any other exception escapes and fails the test.
Played play(Harness& h, const std::string& script) {
  std::istringstream in(script);
  try {
    host::runScript(h.session, in, "session.txt");
  } catch (const host::ScriptError& e) {
    return {e.what()};
  }
  return {};
}

// Keeps the fixture plug-in's debug lines that start with one of the listed prefixes; rfind at 0
// is a starts-with test. It drops the 15-character "[FixtureAlpha] " tag, so "[FixtureAlpha] work
// 1 ran" becomes "work 1 ran".
std::vector<std::string> fixtureSaid(const Harness& h) {
  std::vector<std::string> said;
  for (const auto& t : h.debugTexts())
    if (t.rfind("[FixtureAlpha] event", 0) == 0 || t.rfind("[FixtureAlpha] dialog", 0) == 0 ||
        t.rfind("[FixtureAlpha] alert", 0) == 0 || t.rfind("[FixtureAlpha] nested", 0) == 0 ||
        t.rfind("[FixtureAlpha] work", 0) == 0)
      said.push_back(t.substr(15));
  return said;
}

// The field starts at "7", and typing 5 after clicking it gives "75". Backspace takes it back to
// "7", and Escape then closes the dialog, which reports field 7 after the field has lost focus.
TEST(ScriptedWindows, TypingIntoTheDialogsField) {
  Harness h;
  const Played p = play(h, R"(load
choose "Show Dialog"
click field
type "5"
key backspace
key escape
)");
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(
      fixtureSaid(h),
      (std::vector<std::string>{
          "event key 53 mods 0 on field", "event char 53 on field", "event changed field to 75",
          "event key 8 mods 0 on field", "event char 8 on field", "event changed field to 7",
          "event key 27 mods 0 on field", "event focus lost field", "dialog closed: 0, field 7"}));
}

TEST(ScriptedWindows, AnAlertIsAnsweredByOkByClickingOkOrByEnter) {
  // Each answer gets a fresh harness. Because the script itself answers, the host answers nothing,
  // and all three ways make the alert return 0.
  for (const char* answer : {"ok", "click \"OK\"", "key enter"}) {
    Harness h;
    ASSERT_EQ(play(h, std::string("load\nchoose \"Show Alert\"\n") + answer + "\nstarted\n").error,
              "");
    EXPECT_TRUE(h.said("[FixtureAlpha] alert returned 0")) << answer;
    EXPECT_TRUE(h.events("answered by the host").empty()) << answer;
    const auto shown = h.events("alert shown");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text("text"), "Fixture alert");
    EXPECT_EQ(shown[0].text("plugin"), "Alpha");
  }
}

TEST(ScriptedWindows, AnAlertLeftOpenIsAnsweredWhenTheScriptMovesOn) {
  Harness h;
  ASSERT_EQ(play(h, "load\nchoose \"Show Alert\"\n\n# then\nstarted\n").error, "");
  const auto answers = h.events("answered by the host");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].text("kind"), "alert");
  EXPECT_EQ(answers[0].text("reason"), "the script went on to line 5: started");
  EXPECT_NE(h.out.str().find("answered by the host: OK to the alert \"Adobe Illustrator\" (the "
                             "script went on to line 5: started)"),
            std::string::npos)
      << h.out.str();
  // The command then ran at the top level, after the alert.
  std::vector<std::string> order;
  // Keeping only these two kinds of event shows that the host closed the alert before started ran
  // at the top level.
  for (const auto& e : h.events())
    if (e.text("event") == "alert dismissed" || e.text("event") == "notification sent")
      order.push_back(e.text("event"));
  EXPECT_EQ(order, (std::vector<std::string>{"alert dismissed", "notification sent"}));
}

// The script ends with the dialog still up, so the host answers Escape, which the dialog handles
// itself and is ended by the plug-in. The key lands on the check box because the click left focus
// there, and the box reads 0 because the click turned it off from its initial 1.
TEST(ScriptedWindows, ADialogLeftOpenGetsEscapeAtTheEndOfTheScript) {
  Harness h;
  ASSERT_EQ(play(h, "load\nchoose \"Show Dialog\"\nclick \"Enabled\"\n").error, "");
  const auto answers = h.events("answered by the host");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].text("kind"), "dialog");
  EXPECT_EQ(answers[0].text("answer"), "Escape");
  EXPECT_EQ(answers[0].text("reason"), "the script ended");
  EXPECT_EQ(fixtureSaid(h),
            (std::vector<std::string>{"event clicked box state 0", "event key 27 mods 0 on box",
                                      "event focus lost box", "dialog closed: 0, field 7"}));
  EXPECT_EQ(h.events("window closed")[0].text("how"), "ended by the plug-in");
}

TEST(ScriptedWindows, NestedWindowsAreAnsweredInnermostFirst) {
  Harness h;
  ASSERT_EQ(play(h, "load\nchoose \"Show Dialog\"\nclick Nested\nquitting\n").error, "");
  const auto answers = h.events("answered by the host");
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].text("window"), "Nested Dialog");
  EXPECT_EQ(answers[1].text("window"), "Fixture Dialog");
  const auto closed = h.events("window closed");
  ASSERT_EQ(closed.size(), 2u);
  EXPECT_EQ(closed[0].text("how"), "closed by the host") << "it does not handle Escape";
  EXPECT_EQ(closed[0].text("reason"), "the script went on to line 4: quitting");
  EXPECT_EQ(closed[1].text("how"), "ended by the plug-in");
  EXPECT_EQ(h.events("notification sent").size(), 1u) << "quitting ran afterwards";
}

TEST(ScriptedWindows, AnAlertOverADialogAndADialogOverADialog) {
  Harness h;
  ASSERT_EQ(play(h, R"(load
choose "Show Dialog"
click "Alert"
ok
click Nested
click Done
quitting
)")
                .error,
            "");
  // ok answers the alert, and Done ends the nested dialog. The last key is the host's Escape to
  // the outer dialog before quitting runs, arriving while no control has focus.
  EXPECT_EQ(fixtureSaid(h), (std::vector<std::string>{
                                "event clicked alert state 0", "event focus lost alert",
                                "event clicked nested state 0", "event focus lost nested",
                                "nested event 5 on done", "nested event 4 on done", "nested closed",
                                "event key 27 mods 0 on none", "dialog closed: 0, field 7"}));
}

// A window command given while no window is open, and the error it must raise.
struct Stray {
  const char* command;
  const char* message;
};

class WindowCommandsWithoutAWindow : public testing::TestWithParam<Stray> {};

TEST_P(WindowCommandsWithoutAWindow, AreErrorsWithTheLineNumber) {
  Harness h;
  const Played p = play(h, std::string("load\n\n") + GetParam().command + "\nstarted\n");
  EXPECT_EQ(p.error, std::string("session.txt:3: ") + GetParam().message);
  EXPECT_TRUE(h.events("notification sent").empty()) << "the script stopped there";
}

INSTANTIATE_TEST_SUITE_P(Commands, WindowCommandsWithoutAWindow,
                         testing::Values(Stray{"click \"OK\"", "click: no window is open"},
                                         Stray{"type \"7\"", "type: no window is open"},
                                         Stray{"key enter", "key: no window is open"},
                                         Stray{"ok", "ok: no window is open"}));

TEST(ScriptedWindows, AFailingWindowCommandStopsTheScriptAndTheHostClosesTheWindow) {
  Harness h;
  const Played p = play(h, "load\nchoose \"Show Dialog\"\nclick \"Nope\"\nstarted\n");
  // The error lists the controls the dialog does offer. The host then closes the dialog with a
  // reason naming the error line, and started never runs.
  EXPECT_EQ(p.error,
            "session.txt:3: click: no button, check box or field \"Nope\" in \"Fixture Dialog\"; "
            "there is \"Enabled\", field (#3), \"Alert\", \"Nested\", \"Work\", \"Close\"");
  const auto answers = h.events("answered by the host");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].text("reason"), "the script stopped at an error on line 3");
  EXPECT_TRUE(h.events("notification sent").empty());
}

TEST(ScriptedWindows, AWrongKeyNameSaysWhichNamesThereAre) {
  Harness h;
  const Played p = play(h, "load\nchoose \"Show Dialog\"\nkey f1\n");
  // Only the start of the message is checked; the list of key names goes on after it.
  EXPECT_EQ(p.error.rfind("session.txt:3: key: expected a key name (tab, shift+tab, enter, ", 0),
            0u)
      << p.error;
}

TEST(ScriptedWindows, WaitInsideADialogRunsTheQueuedWorkThere) {
  Harness h;
  // The worker posts its first piece, waits for it to run, posts the second.
  ASSERT_EQ(play(h, "load\nchoose \"Show Dialog\"\nclick Work\nwait 3600\nclick Close\n").error,
            "");
  // The wait lets both posted pieces run inside the dialog's loop, so both ran before Close was
  // clicked.
  EXPECT_EQ(fixtureSaid(h),
            (std::vector<std::string>{"event clicked work state 0", "work posted", "work 1 ran",
                                      "work 2 ran", "event focus lost work",
                                      "event clicked close state 0", "event focus lost close",
                                      "dialog closed: 0, field 7"}));
}

// With the wait only after the dialog, queued work runs once the dialog has closed. If "dialog
// closed" were missing, closed would equal end and the comparison would fail.
TEST(ScriptedWindows, WithoutWaitQueuedWorkDoesNotRunInsideTheDialog) {
  Harness h;
  ASSERT_EQ(play(h, "load\nchoose \"Show Dialog\"\nclick Work\nclick Close\nwait 3600\n").error,
            "");
  const auto said = fixtureSaid(h);
  const auto closed = std::find(said.begin(), said.end(), "dialog closed: 0, field 7");
  const auto ran = std::find(said.begin(), said.end(), "work 1 ran");
  ASSERT_NE(ran, said.end());
  EXPECT_LT(closed, ran);
}

TEST(ScriptedWindows, TabSelectsTheFieldForTypingOver) {
  Harness h;
  // Tab moves focus to the field and selects its "7", so typing 12 replaces the text instead of
  // appending to it.
  ASSERT_EQ(play(h, "load\nchoose \"Show Dialog\"\nkey tab\ntype \"12\"\nclick Close\n").error, "");
  EXPECT_TRUE(h.said("[FixtureAlpha] dialog closed: 0, field 12"));
}

TEST(ScriptedWindows, PastingFromTheHostsClipboard) {
  Harness h;
  // The clipboard command sets the host's clipboard to "34". Ctrl+V and Shift+Insert each paste it
  // at the end of "7", which gives "73434".
  ASSERT_EQ(play(h,
                 "load\nchoose \"Show Dialog\"\nclick field\nclipboard \"34\"\nkey "
                 "ctrl+v\nkey shift+insert\nclick Close\n")
                .error,
            "");
  EXPECT_TRUE(h.said("[FixtureAlpha] event char 22 on field"));
  EXPECT_TRUE(h.said("[FixtureAlpha] dialog closed: 0, field 73434"));
}

// There is no script here. With input set to null, the host alone answers both the alert and the
// dialog, each with the reason "one go", and the dialog closes with its field unchanged.
TEST(ScriptedWindows, OneGoWithoutInputAnswersEverything) {
  Harness h;
  h.session.load(FIXTURE_ALPHA_PATH);
  h.host.windows().setInput(nullptr, "one go");
  h.session.choose("Show Alert");
  h.session.choose("Show Dialog");
  const auto answers = h.events("answered by the host");
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].text("reason"), "one go");
  EXPECT_TRUE(h.said("[FixtureAlpha] dialog closed: 0, field 7"));
}

TEST(ScriptedWindows, TheTranscriptOfADialogSessionIsJsonLineByLine) {
  Harness h;
  ASSERT_EQ(play(h, "load\nchoose \"Show Dialog\"\nclick Alert\nok\ntype \"\xC3\xA9\"\n").error,
            "");
  const auto events = h.events();  // fails on any line that is no JSON object
  const auto shown = h.events("window shown");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text("window"), "Fixture Dialog");
  EXPECT_EQ(shown[0].text("focus"), "main window");
  // controls holds the shown dialog's controls as JSON text. Each part is matched as a substring,
  // so only the keys and values listed are pinned, in the order given.
  const std::string controls = shown[0].others.at("controls");
  for (
      const char* part :
      {R"({"number":1,"kind":"label","x":10,"y":10,"width":180,"height":14,"text":"Pick a number","enabled":true,"bold":true,"centered":false,"focused":false})",
       R"("kind":"check box","x":10,"y":30,"width":100,"height":20,"text":"Enabled","enabled":true,"bold":false,"centered":false,"focused":false,"state":1})",
       R"("kind":"field","x":10,"y":55,"width":60,"height":23,"text":"7","enabled":true,"bold":false,"centered":true)",
       R"("text":"Close","enabled":true,"bold":false,"centered":false,"focused":false,"role":"default"})",
       R"("kind":"image","x":200,"y":10,"width":30,"height":20,"text":"","enabled":true,"bold":false,"centered":false,"focused":false,"imageWidth":30,"imageHeight":20})"})
    EXPECT_NE(controls.find(part), std::string::npos) << part << "\nin " << controls;
  // The three delivered inputs are the click on Alert, the ok that answers the alert, and the
  // typed text, whose bytes come back unchanged.
  const auto inputs = h.events("input delivered");
  ASSERT_EQ(inputs.size(), 3u);
  EXPECT_EQ(inputs[0].text("kind"), "click");
  EXPECT_EQ(inputs[0].text("controlText"), "Alert");
  EXPECT_EQ(inputs[1].text("kind"), "ok");
  EXPECT_EQ(inputs[2].text("text"), "\xC3\xA9");
}

TEST(ScriptedWindows, UrlsAreRecordedOrRefused) {
  Harness h;
  // Open Site is chosen both before and after browser none. The fixture reports browser 1 and
  // openUrl 0 the first time, and browser 0 with the refused code the second time; only the first
  // URL is recorded as opened.
  ASSERT_EQ(play(h, "load\nchoose \"Open Site\"\nbrowser none\nchoose \"Open Site\"\n").error, "");
  EXPECT_TRUE(h.said("[FixtureAlpha] browser 1, openUrl 0"));
  EXPECT_TRUE(h.said("[FixtureAlpha] browser 0, openUrl " + std::to_string(HDI_ERR_REFUSED)));
  EXPECT_NE(h.out.str().find("url opened: http://fixture.example/site\n"), std::string::npos);
  ASSERT_EQ(h.events("url opened").size(), 1u);
  EXPECT_EQ(h.events("url opened")[0].text("url"), "http://fixture.example/site");
  EXPECT_EQ(h.events("url refused").size(), 1u);
}

}  // namespace
