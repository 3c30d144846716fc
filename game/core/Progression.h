#pragma once
// Progression: the rules an island's content file writes down for its openings and its economy, read once when the
// content loads. Each opening (bus stop, dorm, room) names the flags that must be set before it is offered, the
// island whose progress counter it raises, and the profile flag that stores it; each island names how many counted
// openings open its way on, the road its buses drive and its hiring price lists. The game asks these rules instead
// of knowing slot or island numbers.
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/core/ContentError.h"
#include "game/core/IslandLook.h"

namespace GGame {

class BoolAttrValue;
class IntAttrValue;
struct IslandDefaults;
struct IslandLayout;

enum class OpeningKind { BusStop, Dorm, Wooden, Dalgona, Bridge };

struct OpeningRule {
  OpeningKind kind = OpeningKind::BusStop;
  int slot = 0;                            ///< the number the building carries (BusStopIdx, dormIdx, room slot)
  int island = 1;                          ///< the island it stands on
  std::string flag;                        ///< its profile flag
  std::vector<std::string> needs;          ///< flags that must all be set before it is offered ("requires")
  int countsToward = 0;                    ///< island whose progress counter it raises; 0 for none
  int need = 1;                            ///< units it takes to open (NumNeed): recruiters for a stop, else guards
  BoolAttrValue* flagValue = nullptr;      ///< the profile's value of flag, once the rules are in use
  std::vector<BoolAttrValue*> needValues;  ///< the profile's values of needs, once the rules are in use

  /// Every flag in needs is set.
  bool Offered() const;
  /// The profile flag that stores this opening.
  BoolAttrValue& Flag() const;
  /// The progress counter it raises, or null.
  IntAttrValue* Counter() const;
};

/// How buses reach a stop: they appear at the stop plus `from`, let people out at that point plus `getOff`, face
/// `yaw` degrees and have arrived when they are level with the stop along x (or along z when alongZ).
struct BusRoad {
  glm::vec3 from{0.0f};
  glm::vec3 getOff{0.0f};
  float yaw = 0;
  bool alongZ = false;
};

struct IslandRules {
  int island = 1;
  int wayOpensAt = 0;  ///< counted openings after which the way to the next island shows; 0: no way on
  BusRoad road;
  std::vector<int> recruiterPrices;
  std::vector<int> guardPrices;
  /// The two lists as the content wrote them; the season in play raises those above from them (UsePrices).
  std::vector<int> contentRecruiterPrices, contentGuardPrices;
  int startCash = 0;             ///< the island's cash before anything is earned
  std::vector<int> portCosts;    ///< what each part of the port that opens this island costs (none for island 1)
  std::vector<int> moneyTables;  ///< slots of its money tables by idx
  IslandLook look;

  /// Whether the island's counter has reached the way's threshold.
  bool WayOpen() const;
};

struct Progression {
  std::vector<IslandRules> islands;  ///< island n at n - 1
  std::vector<OpeningRule> openings;

  int IslandCount() const { return static_cast<int>(islands.size()); }
  /// Island 1 to IslandCount(), or null.
  const IslandRules* Island(int number) const;
  /// The opening of that kind with that slot, or null.
  const OpeningRule* Opening(OpeningKind kind, int slot) const;
  /// Whether some opening raises island n's counter.
  bool Counts(int island) const;
};

/// The rules of the loaded content. Until content is loaded, the shipped content's rules are read on first use (an
/// unreadable shipped content logs its error and gives no rules).
const Progression& Rules();
/// The flag of the opening of that kind and slot, or null when the content has no such opening.
BoolAttrValue* OpeningFlag(OpeningKind kind, int slot);
/// Whether that opening's required flags are all set (false when the content has no such opening).
bool OpeningOffered(OpeningKind kind, int slot);

/// Whether some opening beyond the first island is open. The tutorial plays on the first island, so such a store
/// has finished it, whatever its "FinishGuide" says.
bool OpenedBeyondFirstIsland();
/// Whether the content has openings and every one of them is open.
bool EveryIslandOpen();

/// Each island's currency icon sprite name, tint and name (as the player is told it), island 1 first.
std::vector<std::string> CurrencyIcons();
std::vector<glm::vec4> CurrencyColors();
std::vector<std::string> CurrencyNames();

/// Every hiring price of the rules in use as `price` makes it from the content's own price (a season's raise).
void UsePrices(const std::function<int(int)>& price);

/// What the profile keeps of each island, island 1 first: its start cash, its port's price, its tables and its
/// openings' flags.
std::vector<IslandDefaults> ProfileIslands(const Progression& rules);

/// Makes these the rules of the game and gives the profile their islands.
void UseRules(Progression rules);
/// The same at the start of a session: the profile is loaded, once, from the store installed now, already knowing
/// the content's islands (so a stored island is checked against them).
void StartWithRules(Progression rules);

/// Reads the rules from loaded layouts; on a bad entry returns nothing and names the file and the entry.
std::optional<Progression> ReadProgression(const std::vector<IslandLayout>& layouts, ContentError& error);

}  // namespace GGame
