#pragma once
// ScenarioRunner: plays a ScenarioScript on the frame loop, as a player would: walks go through the built-in
// bot's joystick drags, presses are finger taps fed to the input module, so a recording of a scripted run
// replays like any other. It waits for the stage to be ready before the first command.
//
// A failed expect, a timed-out until, a walk that does not arrive or a button that cannot be pressed prints
// "PATH line N: ..." with what was found and ends the run with status 1.
#include <nlohmann/json.hpp>
#include <optional>

#include "app/ScenarioScript.h"
#include "engine/core/Behaviour.h"

namespace GGame {
class AutoPlayer;
}

namespace app {

class ScenarioRunner : public eng::Behaviour {
public:
  static constexpr const char* kRoutine = "Scenario";
  /// Pointer id of the scripted finger (the bot's walking finger has its own).
  static constexpr int kFinger = 8;

  ScenarioScript script;
  /// Set when the script ended: 0 after quit or its last line, 1 after a failure.
  std::optional<int> exitStatus;

  /// Every `expect` names a field the profile has; otherwise prints the lines and returns false.
  bool CheckProfileFields() const;

  void Start() override;
  void OnDestroy() override;

private:
  eng::Routine Play();
  eng::Routine Walk(const ScenarioCommand& c);
  eng::Routine Press(const ScenarioCommand& c);
  eng::Routine Until(const ScenarioCommand& c);
  void Expect(const ScenarioCommand& c);
  void Fail(const ScenarioCommand& c, const std::string& what);
  /// The world position of a walk target on the avatar's island, or null with the reason.
  std::optional<glm::vec3> Resolve(const WalkTarget& t, std::string& why) const;

  eng::Ref<GGame::AutoPlayer> walker_;
  /// Takes the trace lines raised since the last `until` ended up to the first that `c` matches; true when one did.
  /// Remembers the last line of c's event for the timeout message.
  bool TakeMatch(const ScenarioCommand& c);

  // Trace lines not yet looked at by an `until`: an event a press raises at once is still there when the
  // next line waits for it.
  std::vector<nlohmann::ordered_json> pending_;
  std::optional<nlohmann::ordered_json> lastSeen_;
};

}  // namespace app
