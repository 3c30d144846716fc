// The entry zone on its own: the hand-over from the avatar every 0.5 s, its ten places and its count.
#include "engine/render/TextMesh.h"
#include "game/core/AvatarPrefab.h"
#include "game/core/PlayerController.h"
#include "tests/rooms/RoomFixture.h"

namespace GGame::test {
namespace {

// Unlike kFullColor, so the first test can tell an untouched label from one the zone has
// recoloured.
constexpr glm::vec4 kInitialColor{0.2f, 0.9f, 0.3f, 1.0f};
constexpr glm::vec3 kZoneAt{0, 0, 0};
constexpr glm::vec3 kAway{40, 0, 0};

class EntryQueueTest : public RoomFixture {
protected:
  WoodenRoomEnter* zone = nullptr;
  PlayerController* avatar = nullptr;

  void SetUp() override {
    RoomFixture::SetUp();
    eng::GameObject* go = MakeBox("EnterZone", kZoneAt, {4, 1, 4}, true);
    auto* label = go->AddComponent<eng::render::TextMesh>();
    label->color = kInitialColor;
    // The label is handed over before SetUp's Step, since the first test expects "0/10" on it
    // without any further frame.
    zone = go->AddComponent<WoodenRoomEnter>(stand.models.tutorial);
    zone->Text = label;
    avatar = CreateAvatar(nullptr, stand.ForAvatar());  // one body and collider, as the game builds it
    avatar->transform().setPosition(kAway);
    Step();
  }

  // A refused contestant ends only this helper, because ASSERT_TRUE returns from the function it
  // stands in; the Step is then skipped and the test itself goes on.
  void GiveContestants(int n) {
    for (int i = 0; i < n; ++i)
      ASSERT_TRUE(avatar->AddGamePerson(*ContestantPrefab()(nullptr)->GetComponent<GamePerson>()));
    Step();
  }
  // Moves the transform and the rigidbody together, so both hold the same position when the Step
  // runs the physics. That one Step is enough for the zone to take its first contestant, which the
  // tests count on.
  void WalkTo(glm::vec3 p) {
    avatar->transform().setPosition(p);
    avatar->gameObject().GetComponent<eng::Rigidbody>()->MovePosition(p);
    Step();
  }
  int Carried() const {
    int n = 0;
    // Empty references in the avatar's list count as 0, so the result is what it still carries and
    // not the length of the list.
    for (const auto& c : avatar->gamePerson) n += bool(c);
    return n;
  }
  std::string Count() const { return zone->Text->text; }
};

TEST_F(EntryQueueTest, TakesOneContestantEveryHalfSecondUntilItsTenPlacesAreFull) {
  EXPECT_EQ(Count(), "0/10");
  EXPECT_EQ(zone->Text->color, kInitialColor);
  GiveContestants(12);
  WalkTo(kZoneAt);
  std::vector<int> taken;
  for (int i = 0; i < 6; ++i) {
    // Sampled before the wait: 1 right after WalkTo, 2 at 0.5 s, up to 6 at 2.5 s.
    taken.push_back(zone->TakenCount());
    RunSeconds(0.5);
  }
  EXPECT_EQ(taken, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  // The tenth hand-over is due at 4.5 s and this runs to 6 s, long enough for an eleventh and
  // twelfth if the limit of ten did not hold.
  RunSeconds(3);
  EXPECT_EQ(zone->TakenCount(), 10);
  EXPECT_EQ(Carried(), 2) << "a full queue leaves the rest with the avatar";
  EXPECT_EQ(Count(), "10/10");
  EXPECT_EQ(zone->Text->color, WoodenRoomEnter::kFullColor);
  for (int place = 0; place < WoodenRoomEnter::kPlaceCount; ++place) {
    const GamePerson* person = zone->Games[static_cast<size_t>(place)].Get();
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(person->transform().parent(), &zone->transform());
    EXPECT_EQ(person->playpersonIdx, -1);
    EXPECT_EQ(person->transform().localPosition(), zone->locations[static_cast<size_t>(place)]);
  }
}

TEST_F(EntryQueueTest, AContestantIsOfferedToTheRoomOnlyOnceItStandsInItsPlace) {
  GiveContestants(1);
  WalkTo(kZoneAt);
  EXPECT_EQ(zone->TakenCount(), 1);
  // The count rises at the hand-over, but the index stays -1 until the walk to the place has
  // ended.
  EXPECT_EQ(zone->GetLastGameIdx(), -1) << "still walking in";
  RunSeconds(0.55);
  EXPECT_EQ(zone->GetLastGameIdx(), 0);
  EXPECT_EQ(zone->Games[0]->GameType, GamePersonType::Wait);
}

TEST_F(EntryQueueTest, LeavingStopsTheHandOverAndOnlyTheFirstEntryHidesTheGuideLine) {
  int hidden = 0;
  stand.models.tutorial.lineShownChanged.Add([&hidden](bool shown) { hidden += !shown; });
  GiveContestants(6);
  WalkTo(kZoneAt);
  // Hand-overs fall at 0 and 0.5 s; the next would come at 1.0 s, after the avatar has left.
  RunSeconds(0.7);
  EXPECT_EQ(zone->TakenCount(), 2);
  WalkTo(kAway);
  RunSeconds(2);
  EXPECT_EQ(zone->TakenCount(), 2);
  EXPECT_EQ(Carried(), 4);
  WalkTo(kZoneAt);
  // Shorter than the 0.5 s interval, so the third contestant can only come from the new entry
  // itself.
  RunSeconds(0.2);
  EXPECT_EQ(zone->TakenCount(), 3) << "a new entry hands over again at once";
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(stand.models.tutorial.LineShown());
}

}  // namespace
}  // namespace GGame::test

namespace GGame::test {
namespace {

// A room opened around the avatar shows its entry zone where the avatar already stands: the take-over starts.
TEST_F(EntryQueueTest, ZoneShownUnderTheAvatarStartsTheTakeOver) {
  zone->gameObject().SetActive(false);
  GiveContestants(2);
  WalkTo(kZoneAt);
  RunSeconds(0.5);
  EXPECT_EQ(zone->TakenCount(), 0);
  // No WalkTo follows: the avatar already overlaps the box, and the hand-overs at 0 and 0.5 s must
  // start from that alone.
  zone->gameObject().SetActive(true);
  RunSeconds(0.7);
  EXPECT_EQ(zone->TakenCount(), 2);
}

}  // namespace
}  // namespace GGame::test
