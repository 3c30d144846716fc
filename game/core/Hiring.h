#pragma once
// Hiring: the hiring spot's economy on the current island. Two rows, recruiters and guards, sell along the
// island's price lists from its spendable balance; a bought unit joins the avatar (HireCrew) carrying its price,
// which the banked balance only loses when an opening spends the unit. The island's stored hire counts
// ("RecruiterIdx1", "GuradIdx1", ...) only count units handed over, so they are where each list starts.
//
// Needed(kind) counts how many more units of a kind the openings now on offer want, minus those hired since; a
// row whose count falls to 0 locks, and the first island's tutorial locks and opens rows at its own moments.
// Every change of what the rows offer is raised on `changed`; the hiring panel observes it.
#include <vector>

#include "engine/core/Event.h"
#include "game/core/HireCrew.h"
#include "game/core/HireKind.h"

namespace GGame {

class IntAttrValue;
class Tutorial;

/// What a row offers now.
enum class HireOffer {
  Offered,         ///< the next unit at NextPrice
  UsedUp,          ///< the island's list is used up
  NoneNeeded,      ///< locked: no opening on offer needs more of the kind
  HeldByTutorial,  ///< locked: the tutorial has not come to the kind yet
};

/// What a press of a row's button did.
enum class HireResult {
  Bought,
  UsedUp,          ///< nothing left to sell on this island
  NoneNeeded,      ///< the row is locked, nothing needs the kind
  HeldByTutorial,  ///< the row is locked by the tutorial
  NoRoom,          ///< the avatar has no free place for a hired unit; nothing is charged
  TooPoor,         ///< the spendable balance is below the price; nothing is charged
};

class Hiring {
public:
  static constexpr const char* kTraceEvent = "hire";

  /// tutorial: read and moved on by the first island's hires; crew: takes the bought units. Both outlive this.
  Hiring(Tutorial& tutorial, HireCrew& crew) : tutorial_(tutorial), crew_(crew) {}

  /// Selects island islandIndex (island number - 1): its price lists, its hire counts and its locks. An index the
  /// content does not know selects the first island, with an error log.
  void SelectIsland(int islandIndex);
  int IslandIndex() const { return island_; }

  HireOffer Offer(HireKind kind) const;
  /// The price of the next unit of the kind; 0 when the list is used up.
  int NextPrice(HireKind kind) const;
  /// True while the row refuses every press (NoneNeeded or HeldByTutorial).
  bool Locked(HireKind kind) const { return RowOf(kind).locked; }

  /// Pays, hands the unit to the crew and applies the tutorial's rules; anything but Bought charges nothing.
  HireResult Buy(HireKind kind);

  int Needed(HireKind kind) const { return RowOf(kind).needed; }
  /// Writes the count; the row locks when it is 0 and opens otherwise.
  void SetNeeded(HireKind kind, int count);
  void AddNeeded(HireKind kind, int more) { SetNeeded(kind, Needed(kind) + more); }
  /// A hired unit that no opening used goes back on offer.
  void GiveBack(HireKind kind) { AddNeeded(kind, 1); }
  /// The tutorial's moments that let the row sell again (a bus stop opened, the first people picked up).
  void OpenRow(HireKind kind);
  /// The tutorial's end: both rows sell again.
  void OpenRows();
  /// Each row locked exactly when nothing needs its kind: the panel's verdict each time it is shown.
  void LockRowsByNeed();

  /// Profile values of the current island (never null for an island of the content).
  IntAttrValue& Spendable() const;
  IntAttrValue& Banked() const;
  IntAttrValue& HireCount(HireKind kind) const;

  eng::Event<> changed;             ///< what a row offers may have changed
  eng::Event<HireKind, int> hired;  ///< a unit of the kind was bought at the price, before it joins the avatar

private:
  struct Row {
    std::vector<int> prices;
    int next = 0;  ///< index of the next price
    bool locked = false;
    int needed = 0;
  };
  const Row& RowOf(HireKind kind) const { return kind == HireKind::Recruiter ? recruiters_ : guards_; }
  Row& RowOf(HireKind kind) { return kind == HireKind::Recruiter ? recruiters_ : guards_; }
  static bool UsedUp(const Row& row);
  void AfterFirstIslandHire(HireKind kind, int hiresBefore);

  Tutorial& tutorial_;
  HireCrew& crew_;
  int island_ = 0;
  Row recruiters_;
  Row guards_;
};

}  // namespace GGame
