// The contract every store keeps, run against both stores.

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/prefs/TempDir.h"

#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

using eng::PreferenceStore;
using eng::PreferenceTransaction;

namespace {

struct MemoryFactory {
  std::unique_ptr<PreferenceStore> Make() { return std::make_unique<eng::MemoryPreferenceStore>(); }
};

struct SqliteFactory {
  // Keeps the folder alive for as long as the factory, because the store made below works on a
  // file inside it.
  TempDir dir;
  std::unique_ptr<PreferenceStore> Make() {
    return std::make_unique<eng::SqlitePreferenceStore>(dir / "prefs.sqlite3");
  }
};

template <class Factory>
class PreferenceStoreContract : public testing::Test {
protected:
  Factory factory;
  // Must stay declared after the factory, which has to exist before Make() is called. Members are
  // destroyed in reverse order, so the SQLite store closes before its TempDir removes the folder
  // under it.
  std::unique_ptr<PreferenceStore> store = factory.Make();
};

using Stores = testing::Types<MemoryFactory, SqliteFactory>;
// Runs each TYPED_TEST below once per factory, so an expectation added here has to hold for the
// memory store and the SQLite store alike.
TYPED_TEST_SUITE(PreferenceStoreContract, Stores);

TYPED_TEST(PreferenceStoreContract, ReadsBackEachKindAndDefaultsWhenMissing) {
  PreferenceStore& s = *this->store;
  EXPECT_EQ(s.GetInt("i", 7), 7);
  EXPECT_EQ(s.GetFloat("f", 1.5f), 1.5f);
  EXPECT_EQ(s.GetString("s", "dflt"), "dflt");
  EXPECT_FALSE(s.HasKey("i"));

  // The lowest int, spelled as a subtraction because 2147483648 does not fit an int and so its
  // negation would not be an int literal.
  s.SetInt("i", -2147483647 - 1);
  s.SetFloat("f", 0.1f);
  // The explicit length of 5 keeps the null byte and the c after it; built from the bare literal,
  // the string would end at "a|b".
  s.SetString("s", std::string("a|b\0c", 5));
  s.SetString("", "");  // empty key and empty value are ordinary entries
  EXPECT_EQ(s.GetInt("i"), -2147483647 - 1);
  EXPECT_EQ(s.GetFloat("f"), 0.1f);
  EXPECT_EQ(s.GetString("s"), std::string("a|b\0c", 5));
  EXPECT_TRUE(s.HasKey(""));
  EXPECT_EQ(s.GetString("", "dflt"), "");
}

TYPED_TEST(PreferenceStoreContract, KeyHoldsOneKindAtATime) {
  PreferenceStore& s = *this->store;
  s.SetInt("k", 5);
  // Asking for another kind gives the caller's default and converts nothing: the stored 5 does not
  // read as 5.0f, nor as "5" on the next line.
  EXPECT_EQ(s.GetFloat("k", -1.0f), -1.0f);
  EXPECT_EQ(s.GetString("k", "none"), "none");

  s.SetString("k", "5");
  EXPECT_EQ(s.GetInt("k", -1), -1);
  EXPECT_EQ(s.GetString("k"), "5");

  s.SetFloat("k", 2.5f);
  EXPECT_EQ(s.GetString("k", "none"), "none");
  EXPECT_EQ(s.GetFloat("k"), 2.5f);
  // Three writes of three kinds leave a single entry, since each one replaced the last.
  EXPECT_EQ(s.Keys(), std::vector<std::string>{"k"});
}

TYPED_TEST(PreferenceStoreContract, DeletesOneKeyOrAll) {
  PreferenceStore& s = *this->store;
  s.SetInt("b", 1);
  s.SetString("a", "x");
  s.SetFloat("c", 3.0f);
  // Written as b, a, c but expected in sorted order, whatever the order of insertion.
  EXPECT_EQ(s.Keys(), (std::vector<std::string>{"a", "b", "c"}));

  s.DeleteKey("b");
  // Deleting an absent key is allowed and must leave the other entries alone.
  s.DeleteKey("missing");
  EXPECT_FALSE(s.HasKey("b"));
  EXPECT_EQ(s.GetInt("b", 9), 9);
  EXPECT_EQ(s.Keys(), (std::vector<std::string>{"a", "c"}));

  s.DeleteAll();
  EXPECT_TRUE(s.Keys().empty());
  s.SetInt("b", 2);  // still usable after a wipe
  EXPECT_EQ(s.GetInt("b"), 2);
}

TYPED_TEST(PreferenceStoreContract, GroupSeesItsOwnWritesAndNestedScopesCommitOnce) {
  PreferenceStore& s = *this->store;
  {
    PreferenceTransaction outer(s);
    s.SetInt("table", 3);
    {
      PreferenceTransaction inner(s);
      s.SetInt("coins", 40);
    }
    // The inner scope has ended but the outer group is still open, so this read has to see a write
    // that is not yet committed.
    EXPECT_EQ(s.GetInt("coins"), 40);
    // Removes a key set earlier in the same group; the later change wins, so nothing of it remains
    // after the commit.
    s.DeleteKey("table");
  }
  EXPECT_EQ(s.GetInt("coins"), 40);
  EXPECT_FALSE(s.HasKey("table"));
}

TYPED_TEST(PreferenceStoreContract, GroupEndedByExceptionLeavesNothingBehind) {
  PreferenceStore& s = *this->store;
  // Written outside any group, so this is the value the rollback must return to.
  s.SetInt("coins", 10);
  {
    PreferenceTransaction outer(s);
    s.SetInt("coins", 50);
    // Caught inside the outer scope on purpose: only the inner transaction is unwound by the
    // exception, and the outer one reaches its end in the ordinary way.
    try {
      PreferenceTransaction inner(s);
      s.SetInt("table", 0);
      throw std::runtime_error("mid-group");
    } catch (const std::runtime_error&) {}
    // Comes after the inner failure but still belongs to the outer group, so it is dropped with
    // the rest.
    s.SetInt("other", 1);
  }
  // The inner failure spoils the whole group, even though the outer scope ended normally.
  EXPECT_EQ(s.GetInt("coins"), 10);
  EXPECT_FALSE(s.HasKey("table"));
  EXPECT_FALSE(s.HasKey("other"));

  {
    PreferenceTransaction next(s);  // a new group starts clean
    s.SetInt("coins", 11);
  }
  EXPECT_EQ(s.GetInt("coins"), 11);
}

// Every kind of change is seen by a key that was read (and so may be kept in memory) just before it.
TYPED_TEST(PreferenceStoreContract, AKeyReadBeforeAChangeReadsTheChange) {
  PreferenceStore& s = *this->store;
  struct Case {
    const char* what;
    std::function<void(PreferenceStore&)> change;
    // Read with -1 as the fallback, so a deleted key and a key that now holds a string both show
    // as -1; the present field tells them apart.
    int expected;  // -1: no int to read
    bool present;
  };
  const Case cases[] = {
      {"set", [](PreferenceStore& p) { p.SetInt("k", 2); }, 2, true},
      {"other kind", [](PreferenceStore& p) { p.SetString("k", "2"); }, -1, true},
      {"delete", [](PreferenceStore& p) { p.DeleteKey("k"); }, -1, false},
      {"delete all", [](PreferenceStore& p) { p.DeleteAll(); }, -1, false},
      {"group",
       [](PreferenceStore& p) {
         PreferenceTransaction group(p);
         p.SetInt("k", 3);
         EXPECT_EQ(p.GetInt("k"), 3);
       },
       3, true},
      {"group rolled back",
       [](PreferenceStore& p) {
         try {
           PreferenceTransaction group(p);
           p.SetInt("k", 4);
           // This read may leave 4 in memory, and the rollback must make the store forget it:
           // afterwards the key reads 1 again.
           EXPECT_EQ(p.GetInt("k"), 4);
           // A wipe inside a group is undone as well, which is why this case expects the key to be
           // present at the end.
           p.DeleteAll();
           EXPECT_FALSE(p.HasKey("k"));
           throw std::runtime_error("mid-group");
         } catch (const std::runtime_error&) {}
       },
       1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Puts the key back to the int 1 whatever the previous case left there: another number, a
    // string or nothing.
    s.SetInt("k", 1);
    EXPECT_EQ(s.GetInt("k"), 1);
    // Asks for a missing key too, so that a remembered absence is also carried across each change
    // and checked again below.
    EXPECT_FALSE(s.HasKey("unwritten"));
    c.change(s);
    EXPECT_EQ(s.HasKey("k"), c.present);
    EXPECT_EQ(s.GetInt("k", -1), c.expected);
    EXPECT_FALSE(s.HasKey("unwritten"));
  }
}

}  // namespace
