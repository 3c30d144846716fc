#pragma once
// PayIn: a zone that opens once the avatar's units (recruiters or guards) have walked into it, one by one.
//
// While the avatar stands in the zone, the routine "UnlockStop" takes one unit of the kind asked for every 0.5 s
// and walks it in (0.5 s); each arrival lowers the opening's need by one. Units already walking in count as spent,
// so exactly the need is taken; leaving the zone does not stop a pay-in already under way, and a second one is not
// started while one runs. The arrival that meets the need completes the opening once (never when it is already
// open), inside one store transaction, so the flag, hire count, balance and counters stand or fall together.
// TakePayment hands what was paid to whoever books it.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/crowd/IslandOpenings.h"

namespace GGame {

class PlayerController;
class Recruiter;

class PayIn : public eng::Behaviour {
public:
  static constexpr const char* kPayInRoutine = "UnlockStop";
  /// Seconds a unit walks into the zone; the routine waits as long between two units.
  static constexpr float kWalkSeconds = 0.5f;

  /// Whether the pay-in routine runs now.
  bool PayingIn() const { return IsRoutineRunning(kPayInRoutine); }
  /// Units taken from the avatar that have not arrived yet.
  int UnitsWalkingIn() const { return walking_; }

protected:
  /// The opening's remaining need (its NumNeed); null while the opening is unset.
  virtual int* PayInNeed() = 0;
  /// Shows what an arrival left to pay (at least 1).
  virtual void ShowNeedLeft(int left) = 0;
  /// Whether the opening cannot complete any more (already open, or without a flag).
  virtual bool PayInDone() = 0;
  /// Opens it for good; runs once, inside the transaction.
  virtual void CompletePayIn() = 0;

  /// Counts the hires from `need`: the opening's need before anything was paid.
  void CountFrom(int need) { num = need; }
  /// Starts the routine with the avatar's recruiters (true) or guards (false).
  void StartPayIn(eng::Ref<PlayerController> avatar, bool recruiters);
  /// What the completed opening cost: the hires it adds to its kind's hire count (its need when the zone started)
  /// and the prices of the units spent, to come off the banked balance. The zone then counts afresh.
  IslandOpenings::Payment TakePayment();

private:
  eng::Routine UnlockStop(eng::Ref<PlayerController> avatar, bool recruiters);
  void Spend(PlayerController& avatar, int entry);
  void Arrived();

  int num = 0;       // the opening's need when the zone started
  int cust = 0;      // prices of the units spent so far
  int walking_ = 0;  // units taken from the avatar and not yet arrived
};

}  // namespace GGame
