/*
 * Sends named events through EventManager and checks who receives them, in what order, and what is
 * logged when a receiver fails. Receivers are commands, which derive from AEvent, and listener
 * methods that an object names in DescribeListeners and attaches with Register. Both kinds append
 * to g_calls, while LogCapture holds the bus's messages. The listener map is static and shared by
 * all buses, and constructing a bus empties it, so each test starts by building its own.
 */
#include "framework/events/EventData.h"
#include "framework/events/EventManager.h"
#include "framework/events/TestEvent.h"

#include "audio/LogCapture.h"
#include "engine/EngineFixture.h"

#include <gmock/gmock.h>

namespace GGame {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Global because the bus builds some commands itself, which leaves them no way to reach a test's
// locals. SetUp clears it.
std::vector<std::string> g_calls;
// Starts a bus without commands, so the only ones present are those a test adds with
// RegisterEvent.
std::vector<CommandClass> NoClasses() { return {}; }

// Implements only the Run without arguments, so an event sent with data makes it fail with "not
// implemented".
class CountCommand : public AEvent<> {
protected:
  void Run() override { g_calls.push_back("command"); }
};

// The counterpart with one int: an event sent without data makes it fail.
class AmountCommand : public AEvent<int> {
protected:
  void Run(const int& a) override { g_calls.push_back("amount " + std::to_string(a)); }
};

// Does not derive from AEvent, so the bus has to report it and leave it out.
struct NotACommand {};

class Listener : public eng::Behaviour {
public:
  static void DescribeListeners(ListenerMethods<Listener>& m) {
    m.On(&Listener::OnPing, {"ping", "pong"});
    m.On(&Listener::OnRecharge, {"recharge"});
    // Two parameters are more than a listener may have. A "never" in g_calls would show that the
    // entry was not skipped.
    m.On(&Listener::TooMany, {"ping"});
  }
  std::string tag = "listener";
  void OnPing() { g_calls.push_back(tag + " ping"); }
  void OnRecharge(const RechargeEventData& data) { g_calls.push_back(tag + " " + data.identifier); }
  void TooMany(int, int) { g_calls.push_back("never"); }
};

// A plain struct rather than a component, which shows that Register also takes objects the engine
// does not own.
struct Failing {
  static void DescribeListeners(ListenerMethods<Failing>& m) { m.On(&Failing::Fail, {"ping"}); }
  void Fail() { throw std::runtime_error("listener broke"); }
};

class EventManagerTest : public eng::test::EngineTest {
protected:
  void SetUp() override { g_calls.clear(); }
  crowd::test::LogCapture log;
  // Each listener gets a game object of its own, so destroying one leaves the others alone.
  Listener* MakeListener(const std::string& tag) {
    auto* l = Make(tag)->AddComponent<Listener>();
    l->tag = tag;
    return l;
  }
};

TEST_F(EventManagerTest, FrameworkTestEventLogsTest) {
  EventManager bus;
  bus.Send(TestEvent::kType);
  EXPECT_THAT(log.lines(), ElementsAre("test"));
}

TEST_F(EventManagerTest, InitRegistersMarkedCommandsAndReportsOthers) {
  EventManager bus(std::vector{CommandClass::Of<CountCommand>("CountCommand", {"ping", "pong"}),
                               CommandClass::Of<NotACommand>("NotACommand", {"ping"})});
  EXPECT_THAT(log.lines(), ElementsAre("NotACommand 没有继承IEvent"));
  // Two classes were offered for "ping", but only CountCommand qualifies.
  EXPECT_EQ(bus.allEvents.at("ping").size(), 1u);
  // The same class was listed under a second name and has to answer to that too.
  bus.Send("pong");
  EXPECT_THAT(g_calls, ElementsAre("command"));
}

TEST_F(EventManagerTest, RegisterEventRefusesTheSameCommandTwice) {
  EventManager bus(NoClasses());
  auto command = std::make_shared<CountCommand>();
  bus.RegisterEvent("ping", command);
  bus.RegisterEvent("ping", command);
  bus.Send("ping");
  EXPECT_THAT(g_calls, ElementsAre("command"));
}

TEST_F(EventManagerTest, CommandsRunBeforeListenersInListOrder) {
  EventManager bus(NoClasses());
  Listener* first = MakeListener("first");
  Listener* second = MakeListener("second");
  // The listeners are registered before the command, so the expected order cannot come from
  // registration order alone.
  bus.Register(*first);
  bus.Register(*second);
  bus.RegisterEvent("ping", std::make_shared<CountCommand>());
  bus.Send("ping");
  EXPECT_THAT(g_calls, ElementsAre("command", "first ping", "second ping")) << "the two-parameter method is skipped";
}

TEST_F(EventManagerTest, RegisteringTwiceAddsListenersOnceAndTwoMarkersListenUnderBoth) {
  EventManager bus(NoClasses());
  Listener* l = MakeListener("l");
  bus.Register(*l);
  // If the second Register added entries again, the two sends would give four calls instead of
  // two.
  bus.Register(*l);
  bus.Send("ping");
  bus.Send("pong");
  EXPECT_THAT(g_calls, ElementsAre("l ping", "l ping"));
}

TEST_F(EventManagerTest, OneArgumentListenerReceivesTheData) {
  EventManager bus(NoClasses());
  bus.Register(*MakeListener("l"));
  RechargeEventData data;
  data.identifier = "coins_100";
  bus.Send("recharge", data);
  EXPECT_THAT(g_calls, ElementsAre("l coins_100"));
}

TEST_F(EventManagerTest, FailingReceiversAreLoggedAndTheNextOneRuns) {
  EventManager bus(NoClasses());
  Failing failing;
  // Registered first, so its exception comes before the other listener's turn. An exception that
  // ended the round would leave g_calls empty.
  bus.Register(failing);
  bus.Register(*MakeListener("l"));
  bus.Send("ping");
  EXPECT_THAT(g_calls, ElementsAre("l ping"));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_THAT(log.lines()[0], HasSubstr("listener broke"));
  // The static listener map outlives this test but `failing` is a local, so it is taken out before
  // the scope ends.
  bus.Unregister(failing);
}

TEST_F(EventManagerTest, WrongArityFailsLikeAnyFailure) {
  EventManager bus(NoClasses());
  bus.RegisterEvent("recharge", std::make_shared<CountCommand>());
  bus.RegisterEvent("recharge", std::make_shared<AmountCommand>());
  bus.Register(*MakeListener("l"));
  bus.Send("recharge", 5);
  bus.Send("recharge");
  EXPECT_THAT(g_calls, ElementsAre("amount 5", "command"));
  // With 5: the plain command takes no argument, 5 is no RechargeEventData. Without: the other two.
  ASSERT_EQ(log.lines().size(), 4u);
  // Messages follow the order of the sends, and within a send commands come before the listener:
  // CountCommand and the listener for 5, then AmountCommand and the listener for the empty send.
  EXPECT_THAT(log.lines()[0], HasSubstr("not implemented"));
  EXPECT_THAT(log.lines()[1], HasSubstr("bad any"));
  EXPECT_THAT(log.lines()[2], HasSubstr("not implemented"));
  EXPECT_THAT(log.lines()[3], HasSubstr("the listener needs an argument"));
}

TEST_F(EventManagerTest, UnregisterDropsTheObjectAndDestroyedComponents) {
  EventManager bus(NoClasses());
  Listener* kept = MakeListener("kept");
  Listener* gone = MakeListener("gone");
  Listener* leaving = MakeListener("leaving");
  for (Listener* l : {kept, gone, leaving}) bus.Register(*l);
  eng::Destroy(gone->gameObject());
  // Gives the engine a frame to carry out the destruction before the bus is asked to tidy up.
  Step();
  bus.Unregister(*leaving);
  // Three were registered; one was unregistered by name and one went because its object was
  // destroyed, which leaves 1.
  EXPECT_EQ(EventManager::listeners.at("ping").size(), 1u);
  bus.Send("ping");
  EXPECT_THAT(g_calls, ElementsAre("kept ping"));
}

TEST_F(EventManagerTest, ListenersAreSharedByEveryBusAndInitEmptiesThem) {
  EventManager first(NoClasses());
  first.Register(*MakeListener("l"));
  EventManager second(NoClasses());
  second.Send("ping");
  EXPECT_THAT(g_calls, IsEmpty()) << "the second bus's Init emptied the shared map";
  second.Register(*MakeListener("m"));
  // Sent on the first bus although "m" was registered on the second, since both read the same map.
  first.Send("ping");
  EXPECT_THAT(g_calls, ElementsAre("m ping"));
}

}  // namespace
}  // namespace GGame
