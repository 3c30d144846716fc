#pragma once
// ScenarioScript: a tester's scenario (--script), one command per line, '#' starts a comment.
//
//   walk TARGET          walk there through the joystick (see WalkTarget)
//   press BUTTON         tap a UI button by its object name: recruit, guard, close, settings, reset...
//   wait SECONDS         let game time pass
//   until EVENT [FIELD=VALUE ...] [within SECONDS]   wait for a trace event (default 60 s)
//   expect FIELD=VALUE   compare a profile field (its preference key), e.g. expect Coins1=163
//   quit                 end the run; reaching the end of the script does the same
//
// Parse reads the whole text first: an unknown command, a malformed argument or a target that no island has is
// reported with its line number and nothing runs.
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/IslandLayout.h"

namespace app {

/// Where `walk` goes, on the island the avatar is on.
struct WalkTarget {
  enum class Kind { Anchor, Gate, Point };
  Kind kind = Kind::Anchor;
  std::string anchor;     ///< Anchor: the layout object ("BusStop1", "Dorm2", "WoodenGame1", ...)
  std::string part;       ///< Anchor: an object below it ("DormExitZone", "EnterZone", ...); empty for itself
  bool back = false;      ///< Gate: the gate to the previous island instead of the next
  glm::vec2 point{0.0f};  ///< Point: x and z on the island, as in the layout files
  std::string text;       ///< as written, for messages
};

struct ScenarioCommand {
  enum class Kind { Walk, Press, Wait, Until, Expect, Quit };
  Kind kind = Kind::Quit;
  int line = 0;
  WalkTarget target;                                        ///< Walk
  std::string name;                                         ///< Press: button; Until: event; Expect: field
  double seconds = 0;                                       ///< Wait; Until: timeout
  std::vector<std::pair<std::string, std::string>> fields;  ///< Until: filters; Expect: one FIELD=VALUE
  std::string text;                                         ///< the line as written
};

struct ScenarioScript {
  std::string path;
  std::vector<ScenarioCommand> commands;

  /// Seconds an `until` waits when the line gives no `within`.
  static constexpr double kDefaultTimeout = 60.0;

  /// Parses `text`; targets are checked against `layouts`. Null with one message per bad line in `errors`.
  static std::optional<ScenarioScript> Parse(const std::string& path, const std::string& text,
                                             const std::vector<GGame::IslandLayout>& layouts,
                                             std::vector<std::string>& errors);
  /// Reads the file, then Parse.
  static std::optional<ScenarioScript> Load(const std::string& path, const std::vector<GGame::IslandLayout>& layouts,
                                            std::vector<std::string>& errors);
};

/// Whether a gate's editor values mark it as the way back to the previous island.
bool IsBackGate(const nlohmann::json& values);

}  // namespace app
