#pragma once
// NormalPerson: a newcomer brought by a bus. It waits at a stop, follows the avatar (lagging and jittering after
// its far-place marker), and changes clothes in a dorm: the "Dressing" state calls DressCloth at its start and
// DressOver at its end; destroying the person then spawns its contestant on the same spot (unless `can` is off).
#include <cstdint>
#include <vector>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Routine.h"
#include "game/core/Prefab.h"
#include "game/crowd/PerSon.h"

namespace GGame {

class ProgressRing;
class PlayerController;

enum class NormalType : int32_t { Wait = 0, Move = 1, ChangeClothes = 2, Born = 3 };

class NormalPerson : public PerSon, public eng::AnimationEventReceiver {
public:
  static constexpr const char* kDressClothEvent = "DressCloth";
  static constexpr const char* kDressOverEvent = "DressOver";
  /// Ring sector at the start of the countdown, its step and the pause between redraws (41 redraws).
  static constexpr float kRingStartAngle = 360.0f;
  static constexpr float kRingStep = 9.0f;
  static constexpr float kRingPause = 0.01f;

  GGame::NormalType NormalType = GGame::NormalType::Wait;
  eng::Ref<PlayerController> player;  ///< the avatar that picked it up
  Prefab gamePerson;                  ///< contestant template that replaces it after dressing
  std::vector<eng::Ref<ProgressRing>> circleSprites;
  bool can = true;  ///< destroying it spawns its contestant

  /// Whether it stands in its queue place (rather than walking there): only then is it handed on.
  bool WaitsInPlace() const { return NormalType == GGame::NormalType::Wait; }
  /// Plays the state of the current NormalType (Born plays nothing).
  void NormalAction();
  void NormalWait();
  void NormalMove();
  void NormalDress();
  void NormalBorn();
  /// The progress-ring countdown of the change of clothes.
  eng::Routine DressCloth();
  /// Ends the change of clothes by destroying the person.
  void DressOver();

  std::string_view WalkState() const override { return personstate::kSadWalk; }
  std::string_view IdleState() const override { return personstate::kSadIdle; }
  void OnJoinAvatar(PlayerController& avatar) override;
  void OnAvatarClear() override { can = false; }
  bool HandleAnimationEvent(std::string_view handler) override;

  void Update() override;
  void OnDestroy() override;

private:
  void SpawnContestant();
};

}  // namespace GGame
