/*
 * Runs the life shared by the game rooms, from locked to open to seating. Each start-up reads the
 * profile flag and either hides the parts or shows them and starts the seating routine, which
 * calls the room kind's SeatNext once a frame. The walk helpers move a contestant by timed tweens
 * whose callbacks chain the next leg. Start follows the locked look before the first start-up,
 * because Init refreshes that look.
 */
#include "game/rooms/GameRoom.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/core/TweenManager.h"
#include "engine/render/TextMesh.h"
#include "framework/AttrValue.h"
#include "game/core/GameActs.h"
#include "game/crowd/GamePerson.h"
#include "game/crowd/IslandOpenings.h"
#include "game/crowd/VipPerson.h"
#include "game/rooms/WoodenRoomEnter.h"

namespace GGame {

namespace {
constexpr const char* kEliminationEvent = "elimination";
/// The model grows out of the ground when its unlock animation reveals it.
constexpr float kRiseSeconds = 0.6f;
constexpr float kRiseFrom = 0.05f;

void Show(const eng::Ref<eng::GameObject>& object, bool shown) {
  if (eng::GameObject* o = object.Get()) o->SetActive(shown);
}
}  // namespace

BoolAttrValue* GameRoom::Flag() const { return OpeningFlag(KindOfOpening(), idx); }

bool GameRoom::Prerequisite() const { return OpeningOffered(KindOfOpening(), idx); }

bool GameRoom::GetBool() const {
  const BoolAttrValue* flag = Flag();
  return flag && flag->Value();
}

bool GameRoom::IsOpen() const {
  const BoolAttrValue* flag = Flag();
  // A room without a flag counts as open here, while GetBool calls it closed, so Init keeps its
  // parts hidden and starts no seating.
  return !flag || flag->Value();
}

void GameRoom::FollowLook() {
  std::vector<BoolAttrValue*> flags = IslandOpenings::FlagsOf(KindOfOpening(), idx);
  // Flag can be overridden, so the room's own flag may be absent from the opening's list; it is
  // added once so that its changes are followed too.
  if (BoolAttrValue* own = Flag(); own && std::find(flags.begin(), flags.end(), own) == flags.end())
    flags.push_back(own);
  look_.Follow({.marker = Unlock, .needLabel = Num}, std::move(flags), IslandOpenings::IslandOf(KindOfOpening(), idx),
               NumNeed, false, [this] {
                 const BoolAttrValue* flag = Flag();
                 return LockedLook::State{.open = flag && flag->Value(), .offered = flag && Prerequisite()};
               });
}

void GameRoom::Init() {
  look_.Refresh();
  if (GetBool()) {
    ShowOpen();
    StartCloth();
    return;
  }
  SetPartsActive(false);
}

void GameRoom::ShowOpen() {
  if (eng::Animator* a = anim.Get()) a->setEnabled(false);
  SetPartsActive(true);
  Show(MoneyStack, true);
}

void GameRoom::SetPartsActive(bool active) {
  if (WoodenRoomEnter* zone = enterZone.Get()) zone->gameObject().SetActive(active);
  Show(WoodenSelf, active);
  Show(Characters, active);
}

void GameRoom::ShowParts() {
  SetPartsActive(true);
  // The unlock animation reveals the room, so it brings the money sign too: the marble room shows itself only
  // through that animation, and a dalgona room's unlock zone shows nothing of its own.
  Show(MoneyStack, true);
  eng::GameObject* model = WoodenSelf.Get();
  if (!model) return;
  const glm::vec3 full = model->transform().localScale();
  // Only the height starts small: a model with y scale 2 begins at 0.1 and grows back to 2, while
  // x and z keep their size.
  model->transform().setLocalScale({full.x, full.y * kRiseFrom, full.z});
  eng::Tweens::Scale(model->transform(), full, kRiseSeconds).SetEase(eng::Ease::OutBack);
}

bool GameRoom::HandleAnimationEvent(std::string_view handler) {
  if (handler != kShowPartsEvent) return false;
  ShowParts();
  return true;
}

// Not at creation: the room's idx and parts are set after the component is added, and the flag depends on idx.
void GameRoom::Start() {
  FollowLook();
  StartUp();
}

void GameRoom::OnEnable() {
  if (started()) StartUp();
}

// The look holds a callback that captures this room, so it must stop before the room goes.
void GameRoom::OnDestroy() { look_.StopFollowing(); }

void GameRoom::ShowOpened() {
  Show(MoneyStack, true);
  if (eng::Animator* a = anim.Get()) {
    // The start-up left the animator off, so it is enabled before the state plays; that state's
    // event then calls ShowParts.
    a->setEnabled(true);
    a->Play(UnlockState());
  } else {
    ShowParts();
  }
  StartCloth();
}

void GameRoom::StartUp() {
  if (eng::Animator* a = anim.Get()) a->setEnabled(false);
  Init();
}

void GameRoom::StartCloth() {
  StopRoutine(kClothsRoutine);
  StartRoutine(kClothsRoutine, Cloths());
}

eng::Routine GameRoom::Cloths() {
  for (;;) {
    // The result is ignored: with no free place or an empty queue the routine simply tries again
    // next frame.
    SeatNext();
    co_await eng::NextFrame();
  }
}

void GameRoom::PlayMove(GamePerson& person) { person.KeepWalking(person.WalkState()); }

void GameRoom::PayVips() {
  eng::Trace::Event(kEliminationEvent, {{"room", std::string(Kind())}, {"idx", idx}});
  GameActs::Raise(Act::Elimination);
  for (const auto& vip : vipPeople)
    if (VipPerson* payer = vip.Get()) payer->ThrowCash();
}

bool GameRoom::QueueWaiting() const {
  const WoodenRoomEnter* zone = enterZone.Get();
  return zone && zone->GetLastGameIdx() >= 0;
}

GamePerson* GameRoom::TakeFromQueue() {
  WoodenRoomEnter* zone = enterZone.Get();
  const int place = zone ? zone->GetLastGameIdx() : -1;
  if (place < 0) return nullptr;
  GamePerson* person = zone->Games.HandOver(place);
  zone->GetNormalssNum();
  return person;
}

void GameRoom::StartWalkIn(GamePerson& person) {
  person.CanFollow = false;
  person.GameType = GamePersonType::Move;
  person.GameAction();
  if (const eng::Transform* path = EnterPath.Get()) person.transform().LookAt(path->position());
}

bool GameRoom::WalkInTo(eng::Transform* spot, std::function<void(GamePerson&, eng::Transform&)> atDoor) {
  if (!spot || !QueueWaiting()) return false;
  GamePerson* person = TakeFromQueue();
  // Parenting before the walk gives the spot a child at once, so a pass on the next frame does not
  // pick the same spot.
  person->transform().SetParent(spot, true);
  StartWalkIn(*person);
  const eng::Transform* path = EnterPath.Get();
  // Without EnterPath the contestant walks to where it already stands, so the leg still lasts
  // kWalkSeconds and atDoor still follows.
  const glm::vec3 door = path ? path->position() : person->transform().position();
  eng::Ref<GamePerson> walker = person;
  eng::Ref<eng::Transform> seat = spot;
  eng::Ref<GameRoom> room = this;
  WalkTo(*person, door, [walker, seat, room, atDoor = std::move(atDoor)] {
    if (walker && seat && room) atDoor(*walker, *seat);
  });
  return true;
}

void GameRoom::WalkTo(GamePerson& person, glm::vec3 to, std::function<void()> then) {
  eng::Ref<GamePerson> walker = &person;
  eng::Ref<GameRoom> room = this;
  // The time is fixed, so the speed follows the distance: 3 units take 1 s, and so do 6. The
  // update is guarded here, but the final callback must check its own references.
  eng::Tweens::Move(person.transform(), to, kWalkSeconds)
      .OnUpdate([walker, room] {
        if (walker && room) room->PlayMove(*walker);
      })
      .OnComplete(std::move(then));
}

void GameRoom::WalkToLocal(GamePerson& person, glm::vec3 to, std::function<void()> then) {
  eng::Ref<GamePerson> walker = &person;
  eng::Ref<GameRoom> room = this;
  // The target is relative to the parent, so a zero vector ends exactly on the spot the contestant
  // was parented to.
  eng::Tweens::LocalMove(person.transform(), to, kWalkSeconds)
      .OnUpdate([walker, room] {
        if (walker && room) room->PlayMove(*walker);
      })
      .OnComplete(std::move(then));
}

}  // namespace GGame
