/*
 * Checks the random helpers by the properties their results must have, not by particular drawn
 * values. The fixture seeds the shared generator before each of its tests, so a failure repeats on
 * the next run. The weighted walk is also tested on its own with given draws, which needs no seed.
 */
#include "framework/utils/RandomTools.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace GGame {
namespace {

using ::testing::UnorderedElementsAreArray;

class RandomToolsTest : public ::testing::Test {
protected:
  void SetUp() override { RandomTools::InitState(1234); }
};

TEST(RandomToolsWeights, DrawSelectsTheFirstWeightCoveringIt) {
  const std::vector<int> weights{1, 0, 3};
  struct Case {
    int r;
    std::size_t index;
  };
  // The running sums of the weights are 1, 1 and 4, and the first sum that reaches r wins. A draw
  // of 1 stops at index 0; 2, 3 and 4 stop at index 2. Index 1 adds nothing, so it can never be
  // the first to reach a draw.
  for (const Case c : {Case{1, 0}, Case{2, 2}, Case{3, 2}, Case{4, 2}})
    EXPECT_EQ(RandomTools::WeightedIndex(weights, c.r), c.index) << "r = " << c.r;
  // 9 is beyond the total of 4, so no sum reaches it.
  EXPECT_EQ(RandomTools::WeightedIndex(weights, 9), 0u) << "a walk that ends picks index 0";
}

TEST_F(RandomToolsTest, ZeroWeightIsNeverPicked) {
  const std::vector<std::string> values{"a", "b", "c"};
  std::set<std::string> seen;
  // With weights 1 and 3, "a" is expected about 75 times in 300, so both values are sure enough to
  // turn up.
  for (int i = 0; i < 300; ++i) seen.insert(RandomTools::PickRandomOne(values, {1, 0, 3}));
  EXPECT_EQ(seen, (std::set<std::string>{"a", "c"}));
}

TEST_F(RandomToolsTest, PickRandomWithEnoughValuesReturnsEveryElement) {
  const std::vector<int> values{1, 2, 3, 4, 5};
  // Asking for exactly the size or for more gives each element once, in an order that is not
  // promised.
  for (int n : {5, 6, 100}) EXPECT_THAT(RandomTools::PickRandom(values, n), UnorderedElementsAreArray(values));
}

TEST_F(RandomToolsTest, PickRandomReturnsDistinctElements) {
  const std::vector<int> values{1, 2, 3, 4, 5, 6, 7};
  for (int i = 0; i < 50; ++i) {
    auto picked = RandomTools::PickRandom(values, 3);
    ASSERT_EQ(picked.size(), 3u);
    // Sorting puts equal values side by side, where adjacent_find would see a repeat.
    std::sort(picked.begin(), picked.end());
    EXPECT_EQ(std::adjacent_find(picked.begin(), picked.end()), picked.end());
  }
  EXPECT_TRUE(RandomTools::PickRandom(values, 0).empty());
  EXPECT_TRUE(RandomTools::PickRandom(std::vector<int>{}, 3).empty());
}

TEST_F(RandomToolsTest, ShuffleKeepsTheElements) {
  std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
  const auto original = list;
  RandomTools::Shuffle(list);
  EXPECT_THAT(list, UnorderedElementsAreArray(original));
}

TEST_F(RandomToolsTest, DrawsStayInTheirBounds) {
  for (int i = 0; i < 200; ++i) {
    // The argument is a count, so 4 allows indexes 0 to 3.
    const int index = RandomTools::PickRandomIndex(4);
    EXPECT_GE(index, 0);
    EXPECT_LE(index, 3);
    // The range limits the magnitude; the absolute value is compared because the sign may be
    // either.
    const float v = RandomTools::RandomSign({2, 3});
    EXPECT_GE(std::fabs(v), 2.0f);
    EXPECT_LE(std::fabs(v), 3.0f);
  }
}

TEST_F(RandomToolsTest, SameSeedReplaysTheSameDraws) {
  std::vector<int> first{1, 2, 3, 4, 5, 6};
  RandomTools::Shuffle(first);
  // Returns to the seed set by SetUp. Both lists must start in the same order, as the shuffle
  // depends on the input as well as on the draws.
  RandomTools::InitState(1234);
  std::vector<int> second{1, 2, 3, 4, 5, 6};
  RandomTools::Shuffle(second);
  EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace GGame
