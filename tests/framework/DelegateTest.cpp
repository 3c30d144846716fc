/*
 * Checks a subscriber list that may be changed while it is being called. Add returns an id that
 * Remove takes, and calling the delegate runs the subscribers in the order they were added. The
 * tests record the calls made while subscribers remove themselves, remove others, add new ones or
 * call the delegate again.
 */
#include "framework/Delegate.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using GGame::Delegate;
using GGame::SubscriptionId;

namespace {

TEST(Delegate, CallsSubscribersInOrderUntilRemoved) {
  Delegate<int> changed;
  std::vector<std::string> calls;
  // Appended rather than "a" + number: GCC 12 warns falsely (-Wrestrict) on that form once inlined.
  const auto note = [&](const char* who, int v) {
    calls.push_back(who);
    calls.back() += std::to_string(v);
  };
  const SubscriptionId a = changed.Add([&](int v) { note("a", v); });
  changed.Add([&](int v) { note("b", v); });

  changed(1);
  EXPECT_TRUE(changed.Remove(a));
  EXPECT_FALSE(changed.Remove(a));
  // 0 matches no subscription, so an id that was never assigned can be passed to Remove.
  EXPECT_FALSE(changed.Remove(0));
  changed(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2"}));
}

TEST(Delegate, ChangesDuringACall) {
  Delegate<> changed;
  std::vector<std::string> calls;
  // Declared before the lambdas, which capture them by reference. `self` gets its id only after
  // Add returns, in time for the first call.
  SubscriptionId self = 0, later = 0;
  self = changed.Add([&] {
    calls.push_back("self");
    changed.Remove(self);  // its own storage must outlive this call
    // `later` has not had its turn yet in this round and must be skipped.
    changed.Remove(later);
    changed.Add([&] { calls.push_back("added"); });
  });
  later = changed.Add([&] { calls.push_back("later"); });

  changed();
  EXPECT_EQ(calls, std::vector<std::string>{"self"}) << "removed at once; added from the next call";
  changed();
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "added"}));
}

TEST(Delegate, AddedDuringACallCanBeRemovedBeforeItEverRuns) {
  Delegate<> changed;
  int addedCalls = 0;
  bool first = true;
  changed.Add([&] {
    if (!first) return;
    first = false;
    // Added and removed within one call, so it must be gone before the next call would start it.
    const SubscriptionId id = changed.Add([&] { ++addedCalls; });
    changed.Remove(id);
  });
  changed();
  changed();
  EXPECT_EQ(addedCalls, 0);
}

TEST(Delegate, NestedCallsReachEverySubscriber) {
  Delegate<int> changed;
  std::vector<int> seen;
  changed.Add([&](int v) {
    seen.push_back(v);
    if (v == 1) changed(2);
  });
  changed.Add([&](int v) { seen.push_back(10 * v); });
  changed(1);
  // The first subscriber records 1 and calls again with 2. That inner call runs both (2, 20)
  // before the outer one reaches the second subscriber (10).
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 20, 10}));
}

}  // namespace
