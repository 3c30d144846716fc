/*
 * Checks how saved values move between memory and the preference store: loading and defaults, the
 * stored text or number, and change notifications. Each test gets an empty in-memory store, and a
 * value object finds its entry there by key. Init has to run before the value means anything.
 * Scalars write to the store on every assignment, while lists write on Save or through their
 * editing operations.
 */
#include "framework/AttrValue.h"

#include "engine/prefs/MemoryPreferenceStore.h"

#include <climits>
#include <optional>

#include <gtest/gtest.h>

using namespace GGame;

namespace {

class AttrValueTest : public testing::Test {
protected:
  // SetPrefs hands back the store it replaces. The fixture owns that one until TearDown puts it
  // back, so tests do not see each other's keys.
  void SetUp() override { m_previous = eng::SetPrefs(std::make_unique<eng::MemoryPreferenceStore>()); }
  void TearDown() override { eng::SetPrefs(std::move(m_previous)); }
  eng::PreferenceStore& store() { return eng::Prefs(); }

private:
  std::unique_ptr<eng::PreferenceStore> m_previous;
};

TEST_F(AttrValueTest, ConstructorTouchesNothingAndInitStoresTheDefault) {
  IntAttrValue coins("Coins", 7);
  // Before Init the value is plain 0, not the default 7.
  EXPECT_EQ(coins.Value(), 0);
  EXPECT_FALSE(store().HasKey("Coins"));

  coins.Init();
  EXPECT_EQ(coins.Value(), 7);
  // The fallback -1 differs from the default, so a 7 here can only have come from the store.
  EXPECT_EQ(store().GetInt("Coins", -1), 7);
}

// Coins and counters are added through Add: past the int range it stops at the end instead of wrapping round.
TEST_F(AttrValueTest, AddStopsAtTheEndsOfTheIntRange) {
  const struct {
    // 1'000'000'000 + 2'000'000'000 passes INT_MAX (2147483647) and stops there. INT_MAX - 10 plus
    // 8 still fits and must not be clamped.
    int start, amount, result;
  } cases[] = {{1'000'000'000, 2'000'000'000, INT_MAX}, {INT_MAX - 10, 8, INT_MAX - 2}, {INT_MAX, 1, INT_MAX},
               {INT_MIN + 1, -5, INT_MIN}, {5, -7, -2}};
  for (const auto& c : cases) {
    IntAttrValue coins("Coins", 0);
    coins.Init();
    // The store is not emptied between cases, so Init loads the previous result and this sets the
    // real starting point.
    coins.SetValue(c.start);
    coins.Add(c.amount);
    EXPECT_EQ(coins.Value(), c.result) << c.start << " + " << c.amount;
    EXPECT_EQ(store().GetInt("Coins", 0), c.result) << "written";
  }
}

TEST_F(AttrValueTest, ScalarsUseTheirOwnEntryKind) {
  IntAttrValue i("i", 0);
  FloatAttrValue f("f", 0.0f);
  StringAttrValue s("s", "");
  BoolAttrValue b("b", false);
  i.Init(), f.Init(), s.Init(), b.Init();

  i.SetValue(-12);
  f.SetValue(0.75f);
  // A single string is stored as it is: the list separator and the outer spaces mean nothing here.
  s.SetValue(" a|b ");
  b.SetValue(true);
  EXPECT_EQ(store().GetInt("i"), -12);
  EXPECT_EQ(store().GetFloat("f"), 0.75f);
  EXPECT_EQ(store().GetString("s"), " a|b ");
  EXPECT_EQ(store().GetInt("b"), 1);
  b.SetValue(false);
  // Reading 0 rather than the fallback -1 shows that false is written and not left out.
  EXPECT_EQ(store().GetInt("b", -1), 0);
}

TEST_F(AttrValueTest, BoolReadsAnyNonZeroAsTrueAndRewritesOneOrZero) {
  struct Case {
    std::optional<int> stored;
    bool defaultValue;
    bool expected;
    int rewritten;
  };
  // A stored value wins over the default, even a stored 0 over true. The default applies only when
  // the key is absent.
  const Case cases[] = {
      {5, false, true, 1}, {-1, false, true, 1},          {0, true, false, 0},
      {1, false, true, 1}, {std::nullopt, true, true, 1}, {std::nullopt, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stored " << (c.stored ? std::to_string(*c.stored) : "nothing"));
    store().DeleteAll();
    if (c.stored) store().SetInt("flag", *c.stored);
    BoolAttrValue flag("flag", c.defaultValue);
    flag.Init();
    EXPECT_EQ(flag.Value(), c.expected);
    // No SetValue was called, so Init alone turned a stored 5 or -1 into 1.
    EXPECT_EQ(store().GetInt("flag", 99), c.rewritten);
  }
}

TEST_F(AttrValueTest, IntListLoadsAndNormalisesItsText) {
  struct Case {
    std::optional<std::string> stored;  // nothing: the default "1|2" applies
    std::vector<int> expected;
    std::string rewritten;
  };
  // Blank pieces vanish, but a piece that is not a whole int becomes 0 and keeps its place, so
  // "3||x|4|" gives 3, 0, 4. Outer whitespace and a leading plus are accepted. 2147483648 is one
  // past the range and also gives 0 instead of being clamped. An empty stored text is an empty
  // list, unlike an absent key, which brings in the default.
  const Case cases[] = {
      {"3||x|4|", {3, 0, 4}, "3|0|4"},
      {" 12 |\t-5|+7", {12, -5, 7}, "12|-5|7"},
      {"1.5|2147483648|-2147483648|0x10|- 3|+-1|7a", {0, 0, INT_MIN, 0, 0, 0, 0}, "0|0|-2147483648|0|0|0|0"},
      {"", {}, ""},
      {" | \t|", {}, ""},
      {std::nullopt, {1, 2}, "1|2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.value_or("(absent)"));
    store().DeleteAll();
    if (c.stored) store().SetString("list", *c.stored);
    IntListAttrValue list("list", "1|2");
    list.Init();
    EXPECT_EQ(list.Value(), c.expected);
    // The fallback text tells an entry stored as "" from a missing one.
    EXPECT_EQ(store().GetString("list", "(absent)"), c.rewritten);
  }
}

TEST_F(AttrValueTest, StringListKeepsItemsVerbatimButDropsBlankPieces) {
  struct Case {
    std::string stored;
    std::vector<std::string> expected;
    std::string rewritten;
  };
  // Spaces around an item are part of it, but a piece made only of spaces or tabs is dropped.
  const Case cases[] = {
      {" a | b |c", {" a ", " b ", "c"}, " a | b |c"},
      {"a||  |\t|b|", {"a", "b"}, "a|b"},
      {"", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    store().SetString("names", c.stored);
    StringListAttrValue list("names", "");
    list.Init();
    EXPECT_EQ(list.Value(), c.expected);
    EXPECT_EQ(store().GetString("names"), c.rewritten);
  }
}

TEST_F(AttrValueTest, StringListItemWithSpacesSurvivesSaveAndLoad) {
  StringListAttrValue cars("ShopCars", "");
  cars.Init();
  cars.Add(" red car ");
  cars.Add("blue");

  // A second object on the same key sees only what Add wrote, as Save is never called.
  StringListAttrValue reloaded("ShopCars", "");
  reloaded.Init();
  EXPECT_EQ(reloaded.Value(), (std::vector<std::string>{" red car ", "blue"}));
}

TEST_F(AttrValueTest, ListOperationsSaveTheirResult) {
  IntListAttrValue list("list", "");
  list.Init();

  list.SetValue({2, 1, 2, 3, 1});
  // Keeps the first of each value in place, so 2, 1, 2, 3, 1 becomes 2, 1, 3 without sorting.
  list.RemoveDuplicate();
  EXPECT_EQ(list.Value(), (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(store().GetString("list"), "2|1|3");

  list.SetValue({2, 1, 2});
  // Takes out the first match only; removing every 2 would leave just 1.
  list.Remove(2);
  EXPECT_EQ(list.Value(), (std::vector<int>{1, 2}));
  EXPECT_EQ(store().GetString("list"), "1|2");

  list.Remove(9);
  EXPECT_EQ(list.Value(), (std::vector<int>{1, 2}));

  list.Add(-4);
  EXPECT_EQ(store().GetString("list"), "1|2|-4");

  list.Clear();
  EXPECT_TRUE(list.Value().empty());
  // Clear stores an empty text and keeps the key, so a later Init finds an empty list rather than
  // the default.
  EXPECT_TRUE(store().HasKey("list"));
  EXPECT_EQ(store().GetString("list", "(absent)"), "");
}

TEST_F(AttrValueTest, AssigningTheSameScalarStillWritesAndNotifies) {
  IntAttrValue coins("Coins", 7);
  coins.Init();
  std::vector<int> seen;
  coins.onChanged.Add([&](int v) { seen.push_back(v); });

  store().SetInt("Coins", 99);  // changed behind the object's back
  // The object already holds 7, yet the assignment is not skipped: it overwrites the 99 and calls
  // the subscriber.
  coins.SetValue(7);
  EXPECT_EQ(store().GetInt("Coins"), 7);
  EXPECT_EQ(seen, std::vector<int>{7});
}

TEST_F(AttrValueTest, SubscribersRunAfterTheWrite) {
  IntAttrValue coins("Coins", 0);
  int storedWhenNotified = -1;
  coins.onChanged.Add([&](int) { storedWhenNotified = store().GetInt("Coins", -1); });

  coins.Init();  // a subscriber attached before Init hears the loaded value
  // Init has already stored the default when it notifies, otherwise the subscriber would read -1.
  EXPECT_EQ(storedWhenNotified, 0);
  coins.SetValue(30);
  EXPECT_EQ(storedWhenNotified, 30);
}

TEST_F(AttrValueTest, AssigningAListNotifiesWithoutWriting) {
  IntListAttrValue list("list", "1|2");
  list.Init();
  const std::vector<int>* notified = nullptr;
  list.onChanged.Add([&](const std::vector<int>& v) { notified = &v; });

  list.SetValue({5});
  // Compares addresses: a copy with equal contents would fail. A subscriber that keeps the
  // reference therefore sees later changes too.
  ASSERT_EQ(notified, &list.Value()) << "subscribers get the object's own list";
  EXPECT_EQ(*notified, std::vector<int>{5});
  // The store still holds the text from Init until Save is called.
  EXPECT_EQ(store().GetString("list"), "1|2");

  list.Save();
  EXPECT_EQ(store().GetString("list"), "5");
}

TEST_F(AttrValueTest, RefreshNotifiesWithoutTouchingTheStore) {
  StringAttrValue name("UserName", "");
  name.Init();
  name.SetValue("ana");
  std::vector<std::string> seen;
  name.onChanged.Add([&](const std::string& v) { seen.push_back(v); });

  store().SetString("UserName", "changed elsewhere");
  name.Refresh();
  // Refresh sends the value held in memory and does not read the store again.
  EXPECT_EQ(seen, std::vector<std::string>{"ana"});
  EXPECT_EQ(store().GetString("UserName"), "changed elsewhere");
}

}  // namespace
