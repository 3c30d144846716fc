/*
 * Checks the small value helpers: parsing and arithmetic of ranges, range lookup in a hash set,
 * device recognition and wrap-around steps through a list. Most tests pass their input directly,
 * but DeviceInfoTest needs the engine fixture because the overloads without arguments read the
 * installed device bridge and the screen module.
 */
#include "framework/utils/CUtils.h"
#include "framework/utils/DeviceUtil.h"
#include "framework/utils/FloatRange.h"
#include "framework/utils/IntRange.h"

#include "engine/EngineFixture.h"
#include "engine/ui/Screen.h"
#include "platform/FakeDeviceBridge.h"
#include "platform/Services.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace GGame {
namespace {

TEST(FloatRange, ParseReadsTheFirstTwoPieces) {
  EXPECT_EQ(FloatRange::Parse("2-5")->Min, 2);
  EXPECT_EQ(FloatRange::Parse("2-5")->Max, 5);
  // A third piece is ignored, so the 9 has no effect.
  EXPECT_EQ(FloatRange::Parse("0.5-1.5-9")->Max, 1.5f);
  // Both pieces must be numbers. A leading dash is refused too, so a negative lower bound cannot
  // be written.
  for (const char* bad : {"", "3", "a-b", "-2-5", "2-"}) EXPECT_FALSE(FloatRange::Parse(bad)) << bad;
}

TEST(FloatRange, DerivedValues) {
  const FloatRange r{2, 6};
  EXPECT_FLOAT_EQ(r.Midlle(), 4);
  EXPECT_FLOAT_EQ(r.Distance(), 4);
  // Percent gives the position inside the range as a fraction: (3 - 2) / (6 - 2) = 0.25.
  EXPECT_FLOAT_EQ(r.Percent(3), 0.25f);
}

TEST(FloatRangeCompare, KeysRangesByTheirLowerBound) {
  // FloatRangeCompare serves as both hash and equality. It looks at Min alone, so {1, 9} counts as
  // a duplicate of {1, 2}.
  std::unordered_set<FloatRange, FloatRangeCompare, FloatRangeCompare> set;
  set.insert({1, 2});
  EXPECT_FALSE(set.insert({1, 9}).second);
  EXPECT_TRUE(set.insert({1.5f, 2}).second);
}

TEST(IntRange, InIsInclusive) {
  const IntRange r{1, 3};
  EXPECT_TRUE(r.In(1));
  EXPECT_TRUE(r.In(3));
  EXPECT_FALSE(r.In(0));
  EXPECT_FALSE(r.In(4));
}

TEST(DeviceUtil, NotchedPhonesByModelOrScreen) {
  struct Case {
    DeviceInfo device;
    bool notched;
  };
  // Either the model or the screen is enough. 750x1334 occurs with both results, so there the
  // model decides; the Pixel rows depend on the size, and 2436x1125 shows that a turned screen
  // counts as well.
  const Case cases[] = {
      {{"iPhone10,3", 750, 1334}, true}, {{"iPhone11,8", 828, 1792}, true}, {{"Pixel", 1125, 2436}, true},
      {{"", 2436, 1125}, true},          {{"Pixel", 720, 1560}, true},      {{"iPhone9,1", 750, 1334}, false},
      {{"Pixel", 1080, 1920}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DeviceUtil::IsIphoneXDevice(c.device), c.notched) << c.device.model << " " << c.device.screenWidth;
}

TEST(CUtils, IsIpadIgnoresCaseAndSurroundingBlanks) {
  for (const char* model : {"iPad7,3", "  IPAD Pro ", "ipad"}) EXPECT_TRUE(CUtils::IsIpad({model})) << model;
  // The word has to open the trimmed model name, so "my ipad" does not match.
  for (const char* model : {"", "iPhone12,1", "my ipad"}) EXPECT_FALSE(CUtils::IsIpad({model})) << model;
}

class DeviceInfoTest : public eng::test::EngineTest {};

TEST_F(DeviceInfoTest, CurrentDeviceComesFromTheBridgeAndTheScreen) {
  auto device = std::make_unique<platform::FakeDeviceBridge>();
  device->model = "iPad8,1";
  // The platform takes ownership of the bridge, so the model must be set before this line.
  platform::Platform().Install(std::move(device));
  engine.Module<eng::ui::Screen>().SetSize({1125, 2436});
  EXPECT_TRUE(CUtils::IsIpad());
  EXPECT_TRUE(DeviceUtil::IsIphoneXDevice());
  // Changing the size changes the answer, so the screen has to be read on each call and not
  // remembered.
  engine.Module<eng::ui::Screen>().SetSize({1080, 1920});
  EXPECT_FALSE(DeviceUtil::IsIphoneXDevice());
}

TEST(CUtils, NextAndPreviousWrapAround) {
  std::list<int> list{1, 2, 3};
  auto first = list.begin();
  auto last = std::prev(list.end());
  EXPECT_EQ(*CUtils::Next(list, last), 1);
  EXPECT_EQ(*CUtils::Previous(list, first), 3);
  EXPECT_EQ(*CUtils::Next(list, first), 2);
  // In a list of one element both neighbours are the element itself.
  std::list<int> one{7};
  EXPECT_EQ(*CUtils::Next(one, one.begin()), 7);
  EXPECT_EQ(*CUtils::Previous(one, one.begin()), 7);
}

}  // namespace
}  // namespace GGame
