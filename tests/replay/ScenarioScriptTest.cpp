// Scenario scripts: what each line means, and every bad line reported with its number before anything runs.
#include <gtest/gtest.h>

#include "app/ScenarioScript.h"

namespace app {
namespace {

using Kind = ScenarioCommand::Kind;

// Loads the island layouts once for the suite, because the parser checks walk targets against
// them. Each test then parses text from memory, and no command is carried out.
class ScenarioScriptTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    GGame::ContentError error;
    auto loaded = GGame::LoadAllIslandLayouts(error);
    ASSERT_TRUE(loaded) << error.Message();
    layouts = std::move(*loaded);
  }
  static inline std::vector<GGame::IslandLayout> layouts;

  std::optional<ScenarioScript> Parse(const std::string& text) {
    // Cleared first, so errors describes only the latest parse.
    errors.clear();
    return ScenarioScript::Parse("t.txt", text, layouts, errors);
  }
  std::vector<std::string> errors;
};

// A script line and the target it must become. An empty part means that the line names the anchor
// itself, not something inside it.
struct TargetCase {
  const char* line;
  WalkTarget::Kind kind;
  const char* anchor;
  const char* part;
};

TEST_F(ScenarioScriptTest, WalkTargetsNameTheIslandsObjects) {
  // Naming differs by kind of object, so the rows fix each form: a wooden room is "WoodenGame1"
  // but a dalgona room is "DalgonaRoom1", and a stop's zone is plain "Zone" while a dorm's is
  // "Dorm1Zone". Room kinds appear with and without a capital. Gates and points carry no anchor.
  const TargetCase cases[] = {
      {"walk hire", WalkTarget::Kind::Anchor, "HireSpot1", ""},
      {"walk stop 2", WalkTarget::Kind::Anchor, "BusStop2", ""},
      {"walk dorm 1", WalkTarget::Kind::Anchor, "Dorm1", "DormEnterZone"},
      {"walk dorm 1 exit", WalkTarget::Kind::Anchor, "Dorm1", "DormExitZone"},
      {"walk room Wooden 1", WalkTarget::Kind::Anchor, "WoodenGame1", ""},
      {"walk room dalgona 1 queue", WalkTarget::Kind::Anchor, "DalgonaRoom1", "EnterZone"},
      {"walk table 2", WalkTarget::Kind::Anchor, "MoneyTable2", ""},
      {"walk zone stop 1", WalkTarget::Kind::Anchor, "BusStop1", "Zone"},
      {"walk zone dorm 1", WalkTarget::Kind::Anchor, "Dorm1", "Dorm1Zone"},
      {"walk zone Bridge 1", WalkTarget::Kind::Anchor, "BridgeGame1", "BridgeGame1Zone"},
      {"walk port 3", WalkTarget::Kind::Anchor, "PortPart3", ""},
      {"walk gate next", WalkTarget::Kind::Gate, "", ""},
      {"walk -3.5 12", WalkTarget::Kind::Point, "", ""},
  };
  for (const TargetCase& c : cases) {
    const auto script = Parse(c.line);
    // The parser may fail without leaving a message, so the list is checked before its first entry
    // is read.
    ASSERT_TRUE(script) << c.line << ": " << (errors.empty() ? "" : errors.front());
    const WalkTarget& t = script->commands.at(0).target;
    EXPECT_EQ(t.kind, c.kind) << c.line;
    EXPECT_EQ(t.anchor, c.anchor) << c.line;
    EXPECT_EQ(t.part, c.part) << c.line;
  }
  EXPECT_EQ(Parse("walk -3.5 12")->commands[0].target.point, glm::vec2(-3.5f, 12.0f));
  // Both gate directions share one kind; this flag tells them apart.
  EXPECT_TRUE(Parse("walk gate back")->commands[0].target.back);
}

TEST_F(ScenarioScriptTest, CommandsKeepTheirArgumentsAndLineNumbers) {
  const auto script = Parse(
      "# a tester's note\n"
      "\n"
      "press recruit   # the hiring panel's button\n"
      "wait 2.5\n"
      "until unlock kind=BusStop idx=1 within 30\n"
      "until ready\n"
      "expect Coins1=163\n"
      "quit\n");
  ASSERT_TRUE(script) << errors.front();
  const auto& c = script->commands;
  ASSERT_EQ(c.size(), 6u);
  EXPECT_EQ(c[0].kind, Kind::Press);
  EXPECT_EQ(c[0].line, 3);
  // The trailing comment and the spaces before it are dropped from the stored text.
  EXPECT_EQ(c[0].text, "press recruit");
  EXPECT_EQ(c[0].name, "recruit");
  EXPECT_EQ(c[1].seconds, 2.5);
  EXPECT_EQ(c[2].name, "unlock");
  // The event's conditions stay as text, in the order written. "within 30" is not among them: it
  // becomes the timeout in seconds.
  EXPECT_EQ(c[2].fields, (std::vector<std::pair<std::string, std::string>>{{"kind", "BusStop"}, {"idx", "1"}}));
  EXPECT_EQ(c[2].seconds, 30);
  // Without "within", an until command gets the default timeout.
  EXPECT_EQ(c[3].seconds, ScenarioScript::kDefaultTimeout);
  // For expect, the name is the field to look at, and the wanted value is kept as the text "163"
  // in the first entry of fields.
  EXPECT_EQ(c[4].name, "Coins1");
  EXPECT_EQ(c[4].fields.at(0).second, "163");
  EXPECT_EQ(c[5].kind, Kind::Quit);
}

TEST_F(ScenarioScriptTest, EveryBadLineIsReportedWithItsNumber) {
  // Only the first line is valid. The other eleven fail in different ways, from unknown words to
  // "walk stop 9", which is well formed but matches no layout.
  const auto script = Parse(
      "walk hire\n"
      "jump 3\n"            // 2: unknown command
      "walk stop 9\n"       // 3: no island has it
      "walk room Pool 1\n"  // 4: unknown room kind
      "walk dorm x\n"       // 5: not a number
      "walk gate sideways\n"
      "wait soon\n"
      "expect Coins1\n"
      "until\n"
      "until cash within\n"
      "quit now\n"
      "walk moon\n");
  // A single bad line is enough to withhold the script, yet parsing goes on to the end so that all
  // the errors come out in one run.
  EXPECT_FALSE(script);
  const char* expected[] = {"line 2: unknown command \"jump\"",      "line 3: no island has the target \"stop 9\"",
                            "line 4: unknown room kind \"Pool\"",    "line 5: expected a number",
                            "line 6: expected: walk gate back|next", "line 7: expected seconds",
                            "line 8: expected FIELD=VALUE",          "line 9: expected: until EVENT",
                            "line 10: expected: within SECONDS",     "line 11: expected: quit",
                            "line 12: unknown target \"moon\""};
  // Must stop the test on a mismatch, because the loop below indexes both lists together.
  ASSERT_EQ(errors.size(), std::size(expected));
  for (size_t i = 0; i < errors.size(); ++i) EXPECT_NE(errors[i].find(expected[i]), std::string::npos) << errors[i];
  // rfind with position 0 can match only at the start, so this requires the message to begin with
  // the script's name and line.
  EXPECT_EQ(errors[0].rfind("t.txt line 2", 0), 0u);
}

}  // namespace
}  // namespace app
