/*
 * Checks that Singleton hands out one shared instance which Create replaces and Destroy lets go,
 * while holders keep theirs alive.
 */
#include "framework/Singleton.h"

#include <gtest/gtest.h>

using GGame::Singleton;

namespace {

class Service {
public:
  int id;

private:
  // The constructor is private, so this friendship is what lets Singleton build the object.
  friend class Singleton<Service>;
  // Ids count up from 1, which makes a replacement distinguishable from its predecessor.
  Service() : id(++created) {}
  static inline int created = 0;
};

TEST(Singleton, CreateReplacesAndDestroyForgetsWithoutFreeingHeldInstances) {
  EXPECT_EQ(Singleton<Service>::Instance(), nullptr);

  Singleton<Service>::Create();
  const auto first = Singleton<Service>::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Singleton<Service>::Instance(), first);

  Singleton<Service>::Create();
  EXPECT_NE(Singleton<Service>::Instance(), first);
  EXPECT_NE(Singleton<Service>::Instance()->id, first->id);

  Singleton<Service>::Destroy();
  EXPECT_EQ(Singleton<Service>::Instance(), nullptr);
  EXPECT_GT(first->id, 0);  // a holder's copy stays valid
}

}  // namespace
