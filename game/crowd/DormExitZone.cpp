#include "game/crowd/DormExitZone.h"

#include "game/core/TutorialStep.h"
#include "game/crowd/GamePerson.h"
#include "game/crowd/PlayerController.h"
#include "game/crowd/ZoneContact.h"

namespace GGame {

void DormExitZone::Awake() { AddLocations(); }

void DormExitZone::AddLocations() {
  locations.clear();
  for (int i = 0; i < kSlotCount; ++i) locations.emplace_back(i * 0.02f - 0.06f, 0, -0.025f);
  Games.assign(kSlotCount, {});
  GetGamesNum();
}

int DormExitZone::GetGamesNum() {
  int n = 0;
  for (const auto& g : Games)
    if (g) ++n;
  SetShown(warning, n == static_cast<int>(Games.size()));
  return n;
}

int DormExitZone::GetGameIdx() const {
  for (size_t i = 0; i < Games.size(); ++i)
    if (!Games[i]) return static_cast<int>(i);
  return -1;
}

int DormExitZone::GetLastGameIdx() const {
  for (int i = static_cast<int>(Games.size()) - 1; i >= 0; --i)
    if (const GamePerson* g = Games[static_cast<size_t>(i)].Get(); g && g->GameType == GamePersonType::Wait) return i;
  return -1;
}

void DormExitZone::OnTriggerEnter(eng::Collider& other) {
  if (PlayerController* avatar = AvatarOf(other)) StartRoutine(kPlayerRoutine, PlayerNoraml(avatar));
}

void DormExitZone::OnTriggerExit(eng::Collider& other) {
  if (AvatarOf(other)) StopRoutine(kPlayerRoutine);
}

eng::Routine DormExitZone::PlayerNoraml(eng::Ref<PlayerController> avatar) {
  for (;;) {
    const int last = GetLastGameIdx();
    if (last >= 0) {
      if (!GuideAllows(TutorialStep::TakeContestants)) co_return;
      PlayerController* taker = avatar.Get();
      if (taker && taker->AddGamePerson(*Games[static_cast<size_t>(last)])) {
        Games[static_cast<size_t>(last)] = nullptr;
        GetGamesNum();
      }
    }
    co_await eng::Wait(kStepSeconds);
  }
}

}  // namespace GGame
