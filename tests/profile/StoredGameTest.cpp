// Stores that earlier versions of the game wrote (autoplay, seed 3: one on island 3 with hires still in flight, one
// on island 4) load unchanged: the profile reads every value as it was saved and writes each back under its key.
#include "engine/prefs/SqlitePreferenceStore.h"
#include "game/core/Progression.h"
#include "game/profile/User.h"
#include "tests/prefs/TempDir.h"
#include "tests/profile/ProfileFixture.h"

#include <climits>
#include <filesystem>
#include <map>
#include <set>

using GGame::User;

namespace {

struct Entry {
  enum class Kind { Int, Float, String } kind = Kind::Int;
  int integer = 0;
  float number = 0;
  std::string text;
  bool operator==(const Entry&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Entry& e) {
  switch (e.kind) {
    case Entry::Kind::Int: return os << e.integer;
    case Entry::Kind::Float: return os << e.number << "f";
    case Entry::Kind::String: return os << '"' << e.text << '"';
  }
  return os;
}

// An entry of any kind, found by asking with two different fallbacks.
Entry Read(const eng::PreferenceStore& store, const std::string& key) {
  if (store.GetInt(key, INT_MIN) != INT_MIN || store.GetInt(key, INT_MAX) != INT_MAX)
    return {.kind = Entry::Kind::Int, .integer = store.GetInt(key)};
  if (store.GetFloat(key, -1.0f) != -1.0f || store.GetFloat(key, -2.0f) != -2.0f)
    return {.kind = Entry::Kind::Float, .number = store.GetFloat(key)};
  return {.kind = Entry::Kind::String, .text = store.GetString(key)};
}

std::map<std::string, Entry> Entries(const eng::PreferenceStore& store) {
  std::map<std::string, Entry> entries;
  for (const std::string& key : store.Keys()) entries[key] = Read(store, key);
  return entries;
}

void Write(eng::PreferenceStore& store, const std::string& key, const Entry& e) {
  switch (e.kind) {
    case Entry::Kind::Int: store.SetInt(key, e.integer); break;
    case Entry::Kind::Float: store.SetFloat(key, e.number); break;
    case Entry::Kind::String: store.SetString(key, e.text); break;
  }
}

// Keys that other parts of the game own: the profile leaves them alone.
const std::set<std::string> kNotTheProfiles = {"ABTest",         "CurrencyTold2", "CurrencyTold3",      "CurrencyTold4",
                                               "CurrentParking", "CurrentSkinId", "IncomeRate1",        "IncomeRate2",
                                               "IncomeRate3",    "IncomeRate4",   "TenjinHasConnected", "UnlockedSkin",
                                               "WelcomeLastSeen"};

class StoredGame : public ProfileTest, public testing::WithParamInterface<const char*> {
protected:
  // The saved entries, read from the file as the game opens it, put into the test's store.
  std::map<std::string, Entry> LoadSaved() {
    TempDir dir;
    std::filesystem::copy_file(std::filesystem::path(CROWD_STORED_GAMES_DIR) / GetParam(), dir / "prefs.sqlite3");
    std::map<std::string, Entry> saved;
    {
      eng::SqlitePreferenceStore file(dir / "prefs.sqlite3");
      EXPECT_TRUE(file.IsPersistent()) << file.RecoveryNotice();
      saved = Entries(file);
    }
    for (const auto& [key, entry] : saved) Write(store(), key, entry);
    store().writes.clear();
    return saved;
  }
};

TEST_P(StoredGame, LoadsEveryValueAsSavedAndWritesItBackUnderItsKey) {
  const std::map<std::string, Entry> saved = LoadSaved();
  ASSERT_GT(saved.size(), 100u);
  std::vector<GGame::IslandDefaults> islands = ShippedIslands();
  User user(islands);

  // Every value of the profile was written back, under the key it was saved under, and no other key.
  std::set<std::string> written(store().writes.begin(), store().writes.end());
  std::set<std::string> expected;
  for (const auto& [key, entry] : saved)
    if (!kNotTheProfiles.contains(key)) expected.insert(key);
  EXPECT_EQ(written, expected);

  // What it holds now: as saved, but each island's spendable cash back at its banked cash.
  std::map<std::string, Entry> now = saved;
  for (int island = 1; island <= user.IslandCount(); ++island)
    now["Coins" + std::to_string(island)] = saved.at("Coins" + std::to_string(island) + "_1");
  EXPECT_EQ(Entries(store()), now);

  // And what the game reads through the profile.
  auto at = [&](const std::string& key) { return saved.at(key).integer; };
  for (int i = 0; i < user.IslandCount(); ++i) {
    const std::string n = std::to_string(i + 1);
    SCOPED_TRACE("island " + n);
    EXPECT_EQ(user.IslandCoins(i)->Value(), at("Coins" + n + "_1"));
    EXPECT_EQ(user.BankedCoins(i)->Value(), at("Coins" + n + "_1"));
    EXPECT_EQ(user.RecruiterIdx(i)->Value(), at("RecruiterIdx" + n));
    EXPECT_EQ(user.GuradIdx(i)->Value(), at("GuradIdx" + n));
    EXPECT_EQ(user.UnlockIslandCount(i)->Value(), at("UnlockIsland" + n + "count"));
    for (int part = 1; i > 0 && part <= 3; ++part)
      EXPECT_EQ(user.PortPart(i, part)->Value(), at("UnLock" + n + "_" + std::to_string(part)));
    for (size_t k = 0; k < islands[static_cast<size_t>(i)].moneyTables.size(); ++k)
      EXPECT_EQ(user.MoneyTable(islands[static_cast<size_t>(i)].moneyTables[k])->Value(),
                at("MoneyTable" + n + "_" + std::to_string(k + 1)));
    for (const std::string& flag : islands[static_cast<size_t>(i)].openings)
      EXPECT_EQ(user.Flag(flag).Value(), at(flag) != 0) << flag;
  }
  EXPECT_EQ(user.LevelNum(), at("LevelNum"));
  EXPECT_EQ(user.FinishGuide.Value(), at("FinishGuide") != 0);
  EXPECT_EQ(user.Coins.Value(), at("Coins"));
  EXPECT_EQ(user.SoundEnable.Value(), at("SoundEnable") != 0);
  EXPECT_EQ(user.LevelPlayNew.Value(), at("LevelPlayNew"));
}

INSTANTIATE_TEST_SUITE_P(Saves, StoredGame, testing::Values("island3-seed3.sqlite3", "island4-seed3.sqlite3"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param).substr(0, 7);
                         });

}  // namespace
