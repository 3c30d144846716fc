#include "game/rooms/GameRoom.h"

#include <nlohmann/json.hpp>
#include <string>

#include "audio/ActFeedback.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/core/TweenManager.h"
#include "engine/render/TextMesh.h"
#include "framework/AttrValue.h"
#include "game/core/Hiring.h"
#include "game/crowd/GamePerson.h"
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

bool GameRoom::GetBool() {
  const BoolAttrValue* flag = Flag();
  const bool open = flag && flag->Value();
  Show(Unlock, !open && flag && Prerequisite());
  return open;
}

void GameRoom::Init() {
  if (GetBool()) {
    ShowOpen();
    StartCloth();
    return;
  }
  SetPartsActive(false);
  if (eng::render::TextMesh* label = Num.Get()) label->text = std::to_string(NumNeed);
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
  model->transform().setLocalScale({full.x, full.y * kRiseFrom, full.z});
  eng::Tweens::Scale(model->transform(), full, kRiseSeconds).SetEase(eng::Ease::OutBack);
}

bool GameRoom::HandleAnimationEvent(std::string_view handler) {
  if (handler != kShowPartsEvent) return false;
  ShowParts();
  return true;
}

// Not at creation: the room's idx and parts are set after the component is added, and the flag depends on idx.
void GameRoom::Start() { StartUp(); }

void GameRoom::OnEnable() {
  if (started()) StartUp();
}

void GameRoom::StartUp() {
  if (eng::Animator* a = anim.Get()) a->setEnabled(false);
  Init();
}

void GameRoom::Update() {
  const BoolAttrValue* flag = Flag();
  const bool locked = !flag || !flag->Value();
  if (locked) Init();
  const eng::GameObject* marker = Unlock.Get();
  if (!marker || !marker->activeSelf() || !locked || NeedOffered()) return;
  canadd = false;
  hiring_.AddNeeded(HireKind::Guard, NumNeed);
}

void GameRoom::StartCloth() {
  StopRoutine(kClothsRoutine);
  StartRoutine(kClothsRoutine, Cloths());
}

eng::Routine GameRoom::Cloths() {
  for (;;) {
    SeatNext();
    co_await eng::NextFrame();
  }
}

void GameRoom::PlayMove(GamePerson& person) { person.KeepWalking(person.WalkState()); }

void GameRoom::CeatCash() {
  eng::Trace::Event(kEliminationEvent, {{"room", std::string(Kind())}, {"idx", idx}});
  ActFeedback::Play(Act::Elimination);
  for (const auto& vip : vipPeople)
    if (VipPerson* payer = vip.Get()) payer->CreatCash();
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
  person->transform().SetParent(spot, true);
  StartWalkIn(*person);
  const eng::Transform* path = EnterPath.Get();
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
  eng::Tweens::Move(person.transform(), to, kWalkSeconds)
      .OnUpdate([walker, room] {
        if (walker && room) room->PlayMove(*walker);
      })
      .OnComplete(std::move(then));
}

void GameRoom::WalkToLocal(GamePerson& person, glm::vec3 to, std::function<void()> then) {
  eng::Ref<GamePerson> walker = &person;
  eng::Ref<GameRoom> room = this;
  eng::Tweens::LocalMove(person.transform(), to, kWalkSeconds)
      .OnUpdate([walker, room] {
        if (walker && room) room->PlayMove(*walker);
      })
      .OnComplete(std::move(then));
}

}  // namespace GGame
