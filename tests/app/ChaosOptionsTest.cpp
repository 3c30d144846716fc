/*
 * Checks how the command line's chaos switches are read. The first test gives single texts to
 * ChaosStop::Parse; the second runs whole argument lists through ParseOptions, which must also
 * refuse switches that do not fit together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"
#include "autoplay/ChaosStop.h"

namespace app::test {
namespace {

using GGame::ChaosStop;

TEST(ChaosOptionsTest, StopMomentsAreReadExactly) {
  struct Case {
    const char* text;
    bool valid;
    // These defaults only fill the refused rows, whose values are never compared.
    ChaosStop::Moment at = ChaosStop::Moment::Payment;
    bool kill = true;
    int frames = 0;
  };
  // A text is moment:act:frames, with all three parts required. Zero frames is accepted, while a
  // sign, trailing letters or a number too large for an int refuses the whole text.
  const Case cases[] = {
      {"payment:kill:17", true, ChaosStop::Moment::Payment, true, 17},
      {"port:quit:0", true, ChaosStop::Moment::PortTick, false, 0},
      {"welcome:kill:30", true, ChaosStop::Moment::WelcomeBack, true, 30},
      {"sailing:quit:47", true, ChaosStop::Moment::Sailing, false, 47},
      {"season:kill:5", true, ChaosStop::Moment::Season, true, 5},
      {"", false},
      {"payment", false},
      {"payment:kill", false},
      {"payment:kill:", false},
      {"payment:kill:-1", false},
      {"payment:kill:3x", false},
      {"payment:stab:3", false},
      {"lunch:kill:3", false},
      {"payment:kill:99999999999999", false},
  };
  for (const Case& c : cases) {
    const auto aim = ChaosStop::Parse(c.text);
    ASSERT_EQ(aim.has_value(), c.valid) << c.text;
    if (!aim) continue;
    EXPECT_EQ(aim->at, c.at) << c.text;
    EXPECT_EQ(aim->kill, c.kill) << c.text;
    EXPECT_EQ(aim->frames, c.frames) << c.text;
  }
}

// Puts a program name in front, as argv[0]. The insert must come before the pointers are gathered,
// since it moves the strings they point into.
ParseResult Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "crowd-isles");
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  return ParseOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(ChaosOptionsTest, StopsAndLeftOutActsNeedChaosAndKnownNames) {
  const ParseResult ok = Parse(
      {"--autoplay", "--chaos", "3", "--chaos-stop", "port:kill:2", "--chaos-without", "card_reset,forgot_table"});
  ASSERT_TRUE(ok.options);
  EXPECT_EQ(ok.options->chaosStop, "port:kill:2");
  EXPECT_EQ(ok.options->chaosWithout, (std::vector<std::string>{"card_reset", "forgot_table"}));
  // Both switches are refused without --chaos, and with it for an unknown word. One unknown name
  // such as "nap" refuses the whole list, even after a known one.
  for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
           {"--autoplay", "--chaos-stop", "port:kill:2"},
           {"--autoplay", "--chaos", "3", "--chaos-stop", "port:maybe:2"},
           {"--autoplay", "--chaos-without", "card_reset"},
           {"--autoplay", "--chaos", "3", "--chaos-without", "card_reset,nap"},
       }) {
    const ParseResult refused = Parse(bad);
    EXPECT_FALSE(refused.options) << bad.back();
    EXPECT_EQ(refused.exitCode, 2) << bad.back();
  }
}

}  // namespace
}  // namespace app::test
