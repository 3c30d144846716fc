/*
 * Moves contestants from a carrier's stack into the zone's queue, one per beat, while the carrier
 * stays in the trigger. Entering starts a routine for that carrier and leaving stops it; each beat
 * pairs the carrier's last contestant with the first empty place, and TakeOver does the move. The
 * slot queue holds the occupancy, and the label is redrawn from it.
 */
#include "game/rooms/WoodenRoomEnter.h"

#include <string>

#include "engine/core/TweenManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextMesh.h"
#include "game/core/PlayerController.h"
#include "game/core/Tutorial.h"
#include "game/crowd/GamePerson.h"
#include "game/crowd/ZoneContact.h"

namespace GGame {

namespace {
constexpr float kPlaceSpacing = 0.02f;
constexpr float kFirstPlaceX = -0.09f;
constexpr float kPlaceZ = -0.018f;
}  // namespace

void WoodenRoomEnter::Start() {
  // Saved before AddLocations, whose label refresh already passes this colour on as the one for a
  // queue that isn't full.
  if (const eng::render::TextMesh* label = Text.Get()) color = label->color;
  AddLocations();
}

void WoodenRoomEnter::AddLocations() {
  // Place 0 lies at x -0.09 and place 9 at 9 * 0.02 - 0.09 = 0.09, so the row is centred on the
  // zone.
  for (int i = 0; i < kPlaceCount; ++i)
    locations[static_cast<size_t>(i)] = {static_cast<float>(i) * kPlaceSpacing + kFirstPlaceX, 0.0f, kPlaceZ};
  Games.Reset(kPlaceCount);
  GetNormalssNum();
}

int WoodenRoomEnter::TakenCount() const { return Games.Taken(); }

void WoodenRoomEnter::GetNormalssNum() { ShowFill(Text.Get(), Games.Taken(), kPlaceCount, color, kFullColor); }

int WoodenRoomEnter::GetGameIdx() const { return Games.FirstEmpty(); }

int WoodenRoomEnter::GetLastGameIdx() const { return Games.LastWaiting(); }

void WoodenRoomEnter::OnTriggerEnter(eng::Collider& other) {
  PlayerController* carrier = CarrierOf(other);
  if (!carrier) return;
  StartRoutine(HandOverRoutine(kPlayerRoutine, *carrier), ServeCarrier(carrier));
  // A worker's entry leaves First set, so the guide line waits for the avatar.
  if (!First || !AvatarOf(other)) return;
  First = false;
  tutorial_.ShowLine(false);
}

void WoodenRoomEnter::OnTriggerExit(eng::Collider& other) {
  if (PlayerController* carrier = CarrierOf(other)) StopRoutine(HandOverRoutine(kPlayerRoutine, *carrier));
}

eng::Routine WoodenRoomEnter::ServeCarrier(eng::Ref<PlayerController> avatar) {
  return HandOverBeat(kHandOverSeconds, [this, avatar] {
    PlayerController* player = avatar.Get();
    if (!player) return false;
    const int from = player->GetLastGamePerSonIdx();
    const int place = Games.FirstEmpty();
    if (from >= 0 && place >= 0) TakeOver(*player, from, place);
    // A beat with nothing to carry or no empty place still returns true; only a vanished carrier
    // returns false.
    return true;
  });
}

void WoodenRoomEnter::TakeOver(PlayerController& avatar, int from, int place) {
  auto* person = dynamic_cast<GamePerson*>(avatar.TakeAway(avatar.gamePerson[static_cast<size_t>(from)]));
  if (!person) return;
  person->transform().SetParent(&transform(), true);
  // Reserved before the walk starts, so the next beat's FirstEmpty can't pick this place. The type
  // turns to Wait only on arrival, which keeps GetLastGameIdx from offering someone still walking.
  Games.Reserve(place, *person);
  GetNormalssNum();
  person->GameType = GamePersonType::Move;
  person->GameAction();

  eng::Ref<GamePerson> self = person;
  WalkIntoPlace(person->transform(), locations[static_cast<size_t>(place)], kHandOverSeconds, [self] {
    GamePerson* arrived = self.Get();
    if (!arrived) return;
    arrived->GameType = GamePersonType::Wait;
    arrived->GameAction();
  });
}

}  // namespace GGame
