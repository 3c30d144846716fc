#pragma once
// OpeningZone: the unlock zone of any opening, keyed by the opening's kind. While the avatar stands in it and the
// opening is locked, offered and allowed by the tutorial, it pays in the avatar's units (PayIn: recruiters for a
// stop, guards for a dorm or a room); the arrival that meets the need completes the opening in one transaction:
// the tutorial moves on if it waited for this opening, the island-openings model stores the opening and what it
// cost, the building plays its opening, and the moment is celebrated.
//
// During the tutorial a stop reacts only at step 1 (then 2), a dorm at step 4 (then 5) and a red-light room at
// step 8 (then 9); a dalgona or bridge room at any step.
#include "game/crowd/PayIn.h"

namespace GGame {

class IslandOpenings;
class Opening;
class Tutorial;

class OpeningZone : public PayIn {
public:
  /// opening: the building it opens, which outlives the zone (the zone is part of it); openings: the model;
  /// tutorial: gates the contact and moves on at the openings it teaches. The models outlive the zone.
  OpeningZone(Opening& opening, IslandOpenings& openings, Tutorial& tutorial)
      : opening_(opening), openings_(openings), tutorial_(tutorial) {}

  void Start() override;
  void OnTriggerEnter(eng::Collider& other) override;

private:
  int* PayInNeed() override;
  void ShowNeedLeft(int left) override;
  bool PayInDone() override;
  void CompletePayIn() override;
  bool Recruiters() const;

  Opening& opening_;
  IslandOpenings& openings_;
  Tutorial& tutorial_;
};

}  // namespace GGame
