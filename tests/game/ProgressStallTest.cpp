// Ways a player could stop their own progress for good, each played on the shipped islands.
#include <algorithm>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "game/crowd/BusStop.h"
#include "game/crowd/Dorm.h"
#include "game/crowd/GamePerson.h"
#include "game/crowd/NormalPerson.h"
#include "game/crowd/Recruiter.h"
#include "game/economy/UnlockPort.h"
#include "prefabs/PersonPrefabs.h"
#include "game/rooms/GameRoom.h"
#include "game/rooms/WoodenRoomEnter.h"
#include "tests/audio/LogCapture.h"
#include "tests/game/ShippedIslandsFixture.h"
#include "ui/UIManager.h"

namespace GGame::test {
namespace {

class PortStallTest : public ShippedIslandsTest {
protected:
  UnlockPort* Part(int part) {
    for (UnlockPort* p : On<UnlockPort>(0))
      if (p->UnlockLevelPart == part) return p;
    return nullptr;
  }
  /// Stands on the part until the frame whose payment brings it to 0; false when that never comes.
  bool PayUpOn(UnlockPort& part) {
    WalkTo(part.transform().position(), 1);
    for (int frame = 0; frame < 600; ++frame) {
      if (part.GetIntAttr()->Value() == 0) return true;
      Step();
    }
    return false;
  }
  bool ShowsFinished(UnlockPort& part) { return part.transform().GetChild(0)->gameObject().activeSelf(); }
  bool PortWallsOpen() {
    for (const auto& wall : IslandAt(0).portWalls)
      if (wall && wall->enabled()) return false;
    return !IslandAt(0).portWalls.empty();
  }
};

/// What the avatar does in the frame after the last coin of a part went in.
struct AfterLastCoin {
  const char* name;
  bool stepsOff;
  friend void PrintTo(const AfterLastCoin& c, std::ostream* os) { *os << c.name; }
};

class PortPaymentTest : public PortStallTest, public ::testing::WithParamInterface<AfterLastCoin> {};

// Whatever the avatar does next, each part is finished by the payment that brings it to 0 and, once all three
// are, the port wall opens.
TEST_P(PortPaymentTest, PartCompletesWithThePaymentThatBringsItToZero) {
  BootPlaying();
  Game::User().IslandCoins(0)->SetValue(1000);
  for (int p = 1; p <= 3; ++p) {
    UnlockPort* part = Part(p);
    ASSERT_NE(part, nullptr);
    ASSERT_TRUE(PayUpOn(*part)) << "part " << p;
    if (GetParam().stepsOff) Away();
    Step(3);
    Away();
    EXPECT_TRUE(ShowsFinished(*part)) << "part " << p;
    EXPECT_EQ(CountEvents("unlock", {{"kind", "UnlockPort"}, {"part", p}}), 1) << "part " << p;
  }
  EXPECT_TRUE(PortWallsOpen());
}

INSTANTIATE_TEST_SUITE_P(Avatar, PortPaymentTest,
                         ::testing::Values(AfterLastCoin{"StepsOff", true}, AfterLastCoin{"StaysOn", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A part found paid but never finished (a store left so by an earlier version) finishes when the avatar meets it.
TEST_F(PortStallTest, PartStoredPaidCompletesWhenMetAgain) {
  BootPlaying();
  UnlockPort* part = Part(2);
  ASSERT_NE(part, nullptr);
  part->GetIntAttr()->SetValue(0);
  WalkTo(part->transform().position());
  Away();
  EXPECT_TRUE(ShowsFinished(*part));
  EXPECT_EQ(CountEvents("unlock", {{"kind", "UnlockPort"}, {"part", 2}}), 1);
  WalkTo(part->transform().position());  // meeting it again finishes nothing twice
  EXPECT_EQ(CountEvents("unlock", {{"kind", "UnlockPort"}, {"part", 2}}), 1);
}

// --- hired units taken along on a round trip

struct HiredKind {
  const char* name;
  bool recruit;
  friend void PrintTo(const HiredKind& k, std::ostream* os) { *os << k.name; }
};

class RoundTripTest : public ShippedIslandsTest, public ::testing::WithParamInterface<HiredKind> {
protected:
  HireKind Kind() const { return GetParam().recruit ? HireKind::Recruiter : HireKind::Guard; }
  int Counter() const { return Models().hiring.Needed(Kind()); }
  bool RowAtMax() const { return Models().hiring.Offer(Kind()) != HireOffer::Offered; }
  void Hire() { Panel()->Press(Kind()); }
};

// Every unit the openings now on offer need is hired and taken along to the next island and back: the row is
// for sale again, as often as before.
TEST_P(RoundTripTest, UnitsGivenBackByTravelCanBeHiredAgain) {
  User& u = Game::User();
  if (!GetParam().recruit) {  // the first stop open puts the first dorm, and so guards, on offer
    u.Flag("UnLockBustop1").SetValue(true);
    u.UnlockIslandCount(0)->SetValue(1);
    u.RecruiterIdx(0)->SetValue(2);
  }
  BootPlaying();
  u.IslandCoins(0)->SetValue(5000);
  const int offered = Counter();
  ASSERT_GT(offered, 0);
  for (int i = 0; i < offered; ++i) Hire();
  ASSERT_EQ(Counter(), 0);
  ASSERT_TRUE(RowAtMax());

  TravelGate* gate = Gate(0, false);
  ASSERT_NE(gate, nullptr);
  WalkTo(gate->transform().position());
  EXPECT_EQ(Counter(), offered);  // the units given back are on offer again
  RunSeconds(kTravelShow + 1.2);
  Travel(1, true);
  ASSERT_EQ(Game::User().LevelNum(), 1);
  EXPECT_FALSE(RowAtMax());
  EXPECT_EQ(u.IslandCoins(0)->Value(), 5000);
  int hired = 0;
  for (int i = 0; i < offered + 1 && !RowAtMax(); ++i, ++hired) Hire();
  EXPECT_EQ(hired, offered);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RoundTripTest,
                         ::testing::Values(HiredKind{"Recruiters", true}, HiredKind{"Guards", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- a hire with every place taken

// A rich player whose every place for a hired unit is taken is told so, and pays nothing.
TEST_F(ShippedIslandsTest, HireWithEveryPlaceTakenShowsTheFullHint) {
  BootPlaying();
  Game::User().IslandCoins(0)->SetValue(5000);
  for (int i = 0; i < PlayerController::kRecruiterCapacity; ++i)
    avatar->AddHiredUnit(*RecruiterPrefab()(nullptr)->GetComponent<Recruiter>());
  UIManager& screens = *UIManager::Instance();
  ASSERT_TRUE(screens.Full);
  Panel()->Press(HireKind::Recruiter);
  EXPECT_TRUE(screens.Full->activeSelf());
  EXPECT_FALSE(screens.NoMoney->activeSelf());
  EXPECT_EQ(Game::User().IslandCoins(0)->Value(), 5000);

  Game::User().IslandCoins(0)->SetValue(0);  // short of coins as well: still full, since coins would not help
  screens.Full->SetActive(false);
  Panel()->Press(HireKind::Recruiter);
  EXPECT_TRUE(screens.Full->activeSelf());
  EXPECT_FALSE(screens.NoMoney->activeSelf());
}

// --- followers joining while the avatar walks

struct Steering {
  const char* name;
  bool byKeys;  ///< keys or a stick; otherwise a finger held still after its drag
  friend void PrintTo(const Steering& s, std::ostream* os) { *os << s.name; }
};

class JoinWhileWalkingTest : public ShippedIslandsTest, public ::testing::WithParamInterface<Steering> {
protected:
  eng::input::Input& Input() { return engine->Module<eng::input::Input>(); }
  void StartWalking() {
    if (GetParam().byKeys) {
      Input().SetSteering({1, 0});
    } else {
      Input().InjectPointer(eng::ui::PointerKind::Down, 0, {540, 300});
      Step();
      for (int i = 1; i <= 4; ++i) {
        Input().InjectPointer(eng::ui::PointerKind::Move, 0, {540.0f + 50.0f * i, 300});
        Step();
      }
    }
    Step();
    ASSERT_GT(avatar->MoveSpeed, 0);
  }
  Follower* Join() {
    eng::GameObject* made = NewcomerPrefab(ContestantPrefab())(&IslandAt(0).transform());
    made->transform().setPosition(avatar->transform().position() + glm::vec3(0, 0, -2));
    auto* person = made->GetComponent<NormalPerson>();
    EXPECT_TRUE(avatar->AddNormalPerson(*person));
    return person;
  }
};

// People who join while the avatar walks, in its near places and beyond them, walk with it at once.
TEST_P(JoinWhileWalkingTest, FollowerJoiningWhileTheAvatarWalksFollowsAtOnce) {
  BootPlaying();
  StartWalking();
  std::vector<Follower*> joined;
  for (int i = 0; i < PlayerController::kNearPlaceCount + 2; ++i) joined.push_back(Join());
  RunSeconds(PlayerController::kJoinSeconds + 0.5);
  ASSERT_GT(avatar->MoveSpeed, 0);
  for (size_t i = 0; i < joined.size(); ++i) {
    SCOPED_TRACE("follower " + std::to_string(i));
    EXPECT_TRUE(joined[i]->CanFollow);
    EXPECT_EQ(joined[i]->CurrentClip(), std::string(joined[i]->WalkState()));
  }
  Follower& far = *joined.back();
  ASSERT_TRUE(far.target);
  const glm::vec3 left = far.target->position() - far.transform().position();
  EXPECT_LT(glm::length(glm::vec2(left.x, left.z)), 1.0f);  // it keeps up instead of staying behind
}

INSTANTIATE_TEST_SUITE_P(Steer, JoinWhileWalkingTest,
                         ::testing::Values(Steering{"Keys", true}, Steering{"FingerHeldStill", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- travel while a room plays

struct PlayingRoom {
  const char* name;
  std::string_view kind;
  int idx;
  int island;  ///< 1 to 3
  const char* flag;
  friend void PrintTo(const PlayingRoom& r, std::ostream* os) { *os << r.name; }
};

class TravelWhileRoomPlaysTest : public ShippedIslandsTest, public ::testing::WithParamInterface<PlayingRoom> {
protected:
  static constexpr int kContestants = 4;

  GameRoom* Room() const {
    for (GameRoom* room : On<GameRoom>(GetParam().island - 1))
      if (room->Kind() == GetParam().kind && room->idx == GetParam().idx) return room;
    return nullptr;
  }
  /// Contestants following the avatar, led into the room's queue.
  std::vector<eng::Ref<GamePerson>> Bring(GameRoom& room) {
    std::vector<eng::Ref<GamePerson>> brought;
    for (int i = 0; i < kContestants; ++i) {
      eng::GameObject* made = ContestantPrefab()(&IslandAt(GetParam().island - 1).transform());
      made->transform().setPosition(avatar->transform().position());
      auto* person = made->GetComponent<GamePerson>();
      EXPECT_TRUE(avatar->AddGamePerson(*person));
      brought.emplace_back(person);
    }
    WalkTo(room.enterZone->transform().position());
    RunSeconds(WoodenRoomEnter::kHandOverSeconds * (kContestants + 1));
    Away();
    return brought;
  }
  static bool AnyPlaying(const std::vector<eng::Ref<GamePerson>>& people) {
    for (const auto& p : people)
      if (p && p->GameType == GamePersonType::Wooden) return true;
    return false;
  }
  static int Alive(const std::vector<eng::Ref<GamePerson>>& people) {
    int n = 0;
    for (const auto& p : people) n += p ? 1 : 0;
    return n;
  }
  /// Out to the neighbouring island and back, a few seconds there.
  void RoundTrip() {
    const int from = GetParam().island - 1;
    const bool back = from > 0;
    Travel(from, back);
    RunSeconds(6.0);
    Travel(back ? from - 1 : from + 1, !back);
    ASSERT_EQ(Game::User().LevelNum(), GetParam().island);
  }
};

// Leaving while contestants sit, cross or fall, and coming back: each of them plays on, pays once and is gone,
// and the room goes on taking the queue.
TEST_P(TravelWhileRoomPlaysTest, ContestantsResumeAndEachPaysOnce) {
  Game::User().Flag(GetParam().flag).SetValue(true);
  BootPlaying(GetParam().island);
  GameRoom* room = Room();
  ASSERT_NE(room, nullptr);
  const std::vector<eng::Ref<GamePerson>> people = Bring(*room);
  for (int frame = 0; frame < 600 && !AnyPlaying(people); ++frame) Step();
  ASSERT_TRUE(AnyPlaying(people));
  RoundTrip();
  RunSeconds(60.0);
  EXPECT_EQ(Alive(people), 0);
  EXPECT_EQ(CountEvents("elimination", {{"room", std::string(GetParam().kind)}, {"idx", GetParam().idx}}),
            kContestants);
}

// A room found open at start-up (the marble room and the third island's rooms once never began) plays its queue.
TEST_P(TravelWhileRoomPlaysTest, RoomOpenAtStartUpPlaysItsQueue) {
  Game::User().Flag(GetParam().flag).SetValue(true);
  BootPlaying(GetParam().island);
  GameRoom* room = Room();
  ASSERT_NE(room, nullptr);
  const std::vector<eng::Ref<GamePerson>> people = Bring(*room);
  RunSeconds(60.0);
  EXPECT_EQ(Alive(people), 0);
  EXPECT_EQ(CountEvents("elimination", {{"room", std::string(GetParam().kind)}, {"idx", GetParam().idx}}),
            kContestants);
}

INSTANTIATE_TEST_SUITE_P(Rooms, TravelWhileRoomPlaysTest,
                         ::testing::Values(PlayingRoom{"Dalgona", "DalgonaRoom", 1, 1, "UnLockDalgona1"},
                                           PlayingRoom{"Marble", "DalgonaRoom", 2, 2, "UnLockDalgona2_1"},
                                           PlayingRoom{"Bridge", "BridgeGame", 1, 2, "UnLockBridge2_1"},
                                           PlayingRoom{"ThirdDalgona", "DalgonaRoom", 3, 3, "UnLockDalgona3_1"},
                                           PlayingRoom{"ThirdBridge", "BridgeGame", 2, 3, "UnLockBridge3_1"}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- an opening's writes, and counters damaged before they were one commit

struct Opening {
  const char* name;
  bool byRecruiters;  ///< the first stop; otherwise the first dorm, by guards
  std::set<std::string> together;
  friend void PrintTo(const Opening& o, std::ostream* os) { *os << o.name; }
};

class OpeningCommitTest : public ShippedIslandsTest, public ::testing::WithParamInterface<Opening> {};

// A kill between the writes of an opening once left the island counter short of its buildings for good.
TEST_P(OpeningCommitTest, OpeningWritesItsValuesInOneCommit) {
  User& u = Game::User();
  if (!GetParam().byRecruiters) {
    u.Flag("UnLockBustop1").SetValue(true);
    u.UnlockIslandCount(0)->SetValue(1);
    u.RecruiterIdx(0)->SetValue(2);
  }
  BootPlaying();
  u.IslandCoins(0)->SetValue(1000);
  HirePanel& panel = *Panel();
  glm::vec3 zone{0.0f};
  if (GetParam().byRecruiters) {
    for (int i = 0; i < 2; ++i) panel.Press(HireKind::Recruiter);
    for (BusStop* stop : On<BusStop>(0))
      if (stop->BusStopIdx == 1) zone = stop->Zone->transform().position();
  } else {
    Dorm* dorm = nullptr;
    for (Dorm* d : On<Dorm>(0))
      if (d->idx == 1) dorm = d;
    ASSERT_NE(dorm, nullptr);
    for (int i = 0; i < dorm->NumNeed; ++i) panel.Press(HireKind::Guard);
    const eng::Transform* unlockZone = dorm->Unlock->transform().Find(dorm->gameObject().name + "Zone");
    ASSERT_NE(unlockZone, nullptr);
    zone = unlockZone->position();
  }
  WalkTo(zone);
  RunSeconds(5.0);
  ASSERT_EQ(CountEvents("unlock", {{"island", 1}}), 1);
  const std::set<std::string> commit = store().CommitOf(*GetParam().together.begin());
  for (const std::string& key : GetParam().together) EXPECT_TRUE(commit.contains(key)) << key;
}

INSTANTIATE_TEST_SUITE_P(
    Openings, OpeningCommitTest,
    ::testing::Values(Opening{"BusStop", true, {"UnLockBustop1", "RecruiterIdx1", "Coins1_1", "UnlockIsland1count"}},
                      Opening{"Dorm", false, {"UnLockDorm1", "GuradIdx1", "Coins1_1", "UnlockIsland1count"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct DamagedStore {
  const char* name;
  std::vector<std::pair<std::string, int>> stored;    ///< flags and counters as the damaged store holds them
  std::vector<std::pair<std::string, int>> repaired;  ///< what start-up makes of the counters
  friend void PrintTo(const DamagedStore& d, std::ostream* os) { *os << d.name; }
};

class DamagedStoreTest : public ShippedIslandsTest, public ::testing::WithParamInterface<DamagedStore> {};

// Counters that disagree with the flags are set from them at start-up, each with a log line naming it.
TEST_P(DamagedStoreTest, StartUpRepairsCountersFromTheFlags) {
  for (const auto& [key, value] : GetParam().stored) eng::Prefs().SetInt(key, value);
  Game::User().Init();
  crowd::test::LogCapture log;
  BootPlaying(Game::User().LevelNum());
  for (const auto& [key, value] : GetParam().repaired) {
    EXPECT_EQ(eng::Prefs().GetInt(key, -1), value) << key;
    const bool logged = std::any_of(log.lines().begin(), log.lines().end(),
                                    [&](const std::string& line) { return line.find(key) != std::string::npos; });
    EXPECT_TRUE(logged) << key;
  }
}

// Island 1's six openings (2 + 2 recruiters for the stops, 3 + 3 guards for the dorms and 3 + 3 for the rooms).
const std::vector<std::pair<std::string, int>> kFirstIslandOpen{
    {"UnLockBustop1", 1}, {"UnLockBustop2", 1},  {"UnLockDorm1", 1},   {"UnLockDorm2", 1},
    {"UnLockWooden1", 1}, {"UnLockDalgona1", 1}, {"RecruiterIdx1", 4}, {"GuradIdx1", 12}};

DamagedStore WithFirstIsland(const char* name, std::vector<std::pair<std::string, int>> damage,
                             std::vector<std::pair<std::string, int>> repaired) {
  DamagedStore d{name, kFirstIslandOpen, std::move(repaired)};
  d.stored.insert(d.stored.end(), damage.begin(), damage.end());
  return d;
}

INSTANTIATE_TEST_SUITE_P(
    Counters, DamagedStoreTest,
    ::testing::Values(
        WithFirstIsland("IslandCounterOneShort", {{"UnlockIsland1count", 5}}, {{"UnlockIsland1count", 6}}),
        WithFirstIsland("HireCountsBehind", {{"UnlockIsland1count", 6}, {"RecruiterIdx1", 2}, {"GuradIdx1", 8}},
                        {{"RecruiterIdx1", 4}, {"GuradIdx1", 12}}),
        DamagedStore{"SecondIslandCounterAhead",
                     {{"FinishGuide", 1},
                      {"LevelNum", 2},
                      {"UnLockBustop2_1", 1},
                      {"UnlockIsland2count", 2},
                      {"RecruiterIdx2", 0}},
                     {{"UnlockIsland2count", 1}, {"RecruiterIdx2", 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A store in step is neither written nor reported.
TEST_F(ShippedIslandsTest, StoreInStepIsLeftAlone) {
  for (const auto& [key, value] : kFirstIslandOpen) eng::Prefs().SetInt(key, value);
  eng::Prefs().SetInt("UnlockIsland1count", 6);
  Game::User().Init();
  crowd::test::LogCapture log;
  BootPlaying();
  EXPECT_TRUE(std::none_of(log.lines().begin(), log.lines().end(),
                           [](const std::string& line) { return line.find("repaired") != std::string::npos; }));
  EXPECT_EQ(Game::User().UnlockIslandCount(0)->Value(), 6);
  EXPECT_EQ(Game::User().GuradIdx(0)->Value(), 12);
}

// The way on shows once the repaired counter reaches the island's openings.
TEST_F(ShippedIslandsTest, RepairedIslandCounterOpensTheWayOn) {
  for (const auto& [key, value] : kFirstIslandOpen) eng::Prefs().SetInt(key, value);
  eng::Prefs().SetInt("UnlockIsland1count", 5);
  Game::User().Init();
  BootPlaying();
  ASSERT_TRUE(IslandAt(0).BridgeNextIs);
  EXPECT_TRUE(IslandAt(0).BridgeNextIs->activeSelf());
}

// --- damage that the openings disprove

// Island 1 finished and the second island's first stop open, but "FinishGuide" reads 0: the openings show the
// tutorial was done, so the game goes on where it was instead of starting over from a wiped store.
TEST_F(ShippedIslandsTest, OpeningsBeyondTheFirstIslandOutweighAnUnsetTutorialFlag) {
  for (const auto& [key, value] : kFirstIslandOpen) eng::Prefs().SetInt(key, value);
  for (const auto& [key, value] : std::vector<std::pair<std::string, int>>{{"UnlockIsland1count", 6},
                                                                           {"UnLockBustop2_1", 1},
                                                                           {"RecruiterIdx2", 2},
                                                                           {"UnlockIsland2count", 1},
                                                                           {"Coins2_1", 345},
                                                                           {"LevelNum", 2},
                                                                           {"FinishGuide", 0}})
    eng::Prefs().SetInt(key, value);
  Game::User().Init();
  crowd::test::LogCapture log;
  Boot();
  User& u = Game::User();
  EXPECT_TRUE(u.FinishGuide.Value());
  EXPECT_EQ(eng::Prefs().GetInt("FinishGuide", -1), 1);
  EXPECT_EQ(u.LevelNum(), 2);
  EXPECT_TRUE(u.Flag("UnLockBustop2_1").Value());
  EXPECT_TRUE(u.Flag("UnLockDalgona1").Value());
  EXPECT_EQ(u.RecruiterIdx(0)->Value(), 4);
  EXPECT_EQ(u.GuradIdx(0)->Value(), 12);
  EXPECT_EQ(u.RecruiterIdx(1)->Value(), 2);
  EXPECT_EQ(u.BankedCoins(1)->Value(), 345);
  EXPECT_TRUE(std::any_of(log.lines().begin(), log.lines().end(),
                          [](const std::string& line) { return line.find("FinishGuide") != std::string::npos; }));
}

struct OtherKind {
  const char* name;
  std::function<void(eng::PreferenceStore&, const std::string&, int)> write;
  friend void PrintTo(const OtherKind& k, std::ostream* os) { *os << k.name; }
};

class OtherKindTest : public ShippedIslandsTest, public ::testing::WithParamInterface<OtherKind> {};

// A flag or a balance kept in an entry of another kind still says what it holds: the stop stays open, the start-up
// repair keeps the hire counts its two stops needed (4, not 2), the cash is kept, and both are written back as ints.
TEST_P(OtherKindTest, AValueStoredAsAnotherKindKeepsWhatItHolds) {
  for (const auto& [key, value] : kFirstIslandOpen) eng::Prefs().SetInt(key, value);
  eng::Prefs().SetInt("UnlockIsland1count", 6);
  eng::Prefs().SetInt("FinishGuide", 1);
  GetParam().write(eng::Prefs(), "UnLockBustop2", 1);
  GetParam().write(eng::Prefs(), "Coins1_1", 321);
  Game::User().Init();
  BootPlaying();
  User& u = Game::User();
  EXPECT_TRUE(u.Flag("UnLockBustop2").Value());
  EXPECT_EQ(u.RecruiterIdx(0)->Value(), 4);
  EXPECT_EQ(u.UnlockIslandCount(0)->Value(), 6);
  EXPECT_EQ(u.BankedCoins(0)->Value(), 321);
  EXPECT_EQ(eng::Prefs().GetInt("UnLockBustop2", -1), 1);
  EXPECT_EQ(eng::Prefs().GetInt("Coins1_1", -1), 321);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OtherKindTest,
                         ::testing::Values(OtherKind{"Float", [](eng::PreferenceStore& s, const std::string& k,
                                                                 int v) { s.SetFloat(k, static_cast<float>(v)); }},
                                           OtherKind{"Text", [](eng::PreferenceStore& s, const std::string& k,
                                                                int v) { s.SetString(k, " " + std::to_string(v)); }}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- a restart during the tutorial

struct Settings {
  const char* name;
  bool sound;
  bool vibration;
  friend void PrintTo(const Settings& s, std::ostream* os) { *os << s.name; }
};

class TutorialRestartTest : public ShippedIslandsTest, public ::testing::WithParamInterface<Settings> {};

// The tutorial's progress starts over; the player's sound and vibration switches do not.
TEST_P(TutorialRestartTest, SettingsSurviveTheWipeOfAnUnfinishedTutorial) {
  User& u = Game::User();
  u.FinishGuide.SetValue(false);
  u.SoundEnable.SetValue(GetParam().sound);
  u.VibratorEnable.SetValue(GetParam().vibration);
  u.BankedCoins(0)->SetValue(150);
  u.Flag("UnLockBustop1").SetValue(true);
  Boot();
  EXPECT_EQ(u.SoundEnable.Value(), GetParam().sound);
  EXPECT_EQ(u.VibratorEnable.Value(), GetParam().vibration);
  EXPECT_EQ(eng::Prefs().GetInt(u.SoundEnable.Name, -1), GetParam().sound ? 1 : 0);
  EXPECT_EQ(eng::Prefs().GetInt(u.VibratorEnable.Name, -1), GetParam().vibration ? 1 : 0);
  EXPECT_EQ(eng::AudioListener::volume(), GetParam().sound ? 1.0f : 0.0f);
  EXPECT_FALSE(u.Flag("UnLockBustop1").Value());  // tutorial progress is gone
  EXPECT_EQ(u.BankedCoins(0)->Value(), 190);
}

INSTANTIATE_TEST_SUITE_P(Switches, TutorialRestartTest,
                         ::testing::Values(Settings{"Muted", false, true}, Settings{"NoVibration", true, false},
                                           Settings{"BothOff", false, false}, Settings{"BothOn", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace GGame::test
