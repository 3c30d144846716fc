#pragma once
// LockedLook: how a locked building (stop, dorm, room) shows its need, written once for all of them. While the
// opening is locked and offered (every flag it requires is set) its marker and need label show, and the zone the
// avatar pays in at shows; once it is open the marker and label go and the zone stays. The first time the marker
// shows on the island in play in a run, the building's need is added to what the hiring may sell (recruiters for
// a stop, guards for the rest); the owner refreshes the look when its island shows (OnEnable).
//
// The look follows the flags its state depends on through their change events, so it changes the moment one is
// written and is never polled. The owner says when to stop following (OnDestroy); a look still following when it
// goes stops then.
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "framework/Delegate.h"

namespace eng {
class GameObject;
namespace render {
class TextMesh;
}
}  // namespace eng

namespace GGame {

class BoolAttrValue;
class Hiring;

class LockedLook {
public:
  /// The building's parts the look shows and hides. The zone is optional (a dorm's or room's zone sits under its
  /// marker and goes with it).
  struct Parts {
    eng::Ref<eng::GameObject> marker;
    eng::Ref<eng::render::TextMesh> needLabel;
    eng::Ref<eng::GameObject> zone;
  };
  /// What decides the look, asked at every refresh.
  struct State {
    bool open = false;
    bool offered = false;
  };

  /// hiring: offered the need; it outlives the look.
  explicit LockedLook(Hiring& hiring) : hiring_(hiring) {}
  LockedLook(const LockedLook&) = delete;
  LockedLook& operator=(const LockedLook&) = delete;
  ~LockedLook() { StopFollowing(); }

  /// Refreshes now and again whenever one of `flags` is written. island is the building's island number (0: any);
  /// need is its remaining need, offered to the hiring as recruiters (true) or guards; state reads its open
  /// and offered state.
  void Follow(Parts parts, std::vector<BoolAttrValue*> flags, int island, const int& need, bool recruiters,
              std::function<State()> state);
  void StopFollowing();
  /// Applies the look for the current state.
  void Refresh();
  /// Writes what is left to pay on the label and shows it with the marker.
  void ShowNeedLeft(int left);
  /// Whether the marker shows (the opening is locked and offered).
  bool Marked() const;

private:
  bool InPlay() const;
  void OfferNeed();

  Hiring& hiring_;
  Parts parts_;
  std::vector<std::pair<BoolAttrValue*, SubscriptionId>> followed_;
  int island_ = 0;
  const int* need_ = nullptr;
  bool recruiters_ = false;
  std::function<State()> state_;
  bool offered_ = false;  // the need went to the hiring in this run
};

}  // namespace GGame
