#include "game/rooms/WoodenRoomEnter.h"

#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/TweenManager.h"
#include "game/crowd/GamePerson.h"
#include "game/crowd/PlayerController.h"
#include "game/crowd/ZoneContact.h"

namespace GGame {

namespace {
constexpr float kPlaceSpacing = 0.02f;
constexpr float kFirstPlaceX = -0.09f;
constexpr float kPlaceZ = -0.018f;
}  // namespace

void WoodenRoomEnter::Start() {
  if (const eng::render::TextMesh* label = Text.Get()) color = label->color;
  AddLocations();
}

void WoodenRoomEnter::AddLocations() {
  for (int i = 0; i < kPlaceCount; ++i) {
    locations[static_cast<size_t>(i)] = {static_cast<float>(i) * kPlaceSpacing + kFirstPlaceX, 0.0f, kPlaceZ};
    Games[static_cast<size_t>(i)] = nullptr;
  }
  GetNormalssNum();
}

int WoodenRoomEnter::TakenCount() const {
  int n = 0;
  for (const auto& place : Games)
    if (place) ++n;
  return n;
}

void WoodenRoomEnter::GetNormalssNum() {
  eng::render::TextMesh* label = Text.Get();
  if (!label) return;
  const int n = TakenCount();
  label->text = std::to_string(n) + "/" + std::to_string(kPlaceCount);
  label->color = n < kPlaceCount ? color : kFullColor;
}

int WoodenRoomEnter::GetGameIdx() const {
  for (int i = 0; i < kPlaceCount; ++i)
    if (!Games[static_cast<size_t>(i)]) return i;
  return -1;
}

int WoodenRoomEnter::GetLastGameIdx() const {
  for (int i = kPlaceCount - 1; i >= 0; --i) {
    const GamePerson* person = Games[static_cast<size_t>(i)].Get();
    if (person && person->GameType == GamePersonType::Wait) return i;
  }
  return -1;
}

void WoodenRoomEnter::OnTriggerEnter(eng::Collider& other) {
  PlayerController* avatar = AvatarOf(other);
  if (!avatar) return;
  StartRoutine(kPlayerNoramlRoutine, PlayerNoraml(avatar));
  if (!First) return;
  First = false;
  guideLine_.HideGuideLine();
}

void WoodenRoomEnter::OnTriggerExit(eng::Collider& other) {
  if (AvatarOf(other)) StopRoutine(kPlayerNoramlRoutine);
}

eng::Routine WoodenRoomEnter::PlayerNoraml(eng::Ref<PlayerController> avatar) {
  for (;;) {
    PlayerController* player = avatar.Get();
    if (!player) co_return;
    const int from = player->GetLastGamePerSonIdx();
    const int place = GetGameIdx();
    if (from >= 0 && place >= 0) TakeOver(*player, from, place);
    co_await eng::Wait(kHandOverSeconds);
  }
}

void WoodenRoomEnter::TakeOver(PlayerController& avatar, int from, int place) {
  auto* person = dynamic_cast<GamePerson*>(avatar.TakeAway(avatar.gamePerson[static_cast<size_t>(from)]));
  if (!person) return;
  person->transform().SetParent(&transform(), true);
  Games[static_cast<size_t>(place)] = person;
  GetNormalssNum();
  person->GameType = GamePersonType::Move;
  person->GameAction();

  const glm::vec3 to = locations[static_cast<size_t>(place)];
  eng::Ref<GamePerson> self = person;
  eng::Tweens::LocalMove(person->transform(), to, kHandOverSeconds).OnComplete([self, to] {
    GamePerson* arrived = self.Get();
    if (!arrived) return;
    arrived->transform().LookAt(arrived->transform().position() + glm::vec3(0, 0, -1));
    arrived->transform().setLocalPosition(to);
    arrived->GameType = GamePersonType::Wait;
    arrived->GameAction();
  });
}

}  // namespace GGame
