/*
 * Plays a parsed script as one coroutine on the frame loop, acting on the game through a bot and
 * injected taps and checking it through trace lines and stored profile values. Start creates the
 * bot and the trace observer that fills pending_, then launches Play, which awaits the commands in
 * turn. A walk becomes a marker object the bot is sent to, and an until drains pending_ on each
 * poll. A failure only prints and sets exitStatus, which Play reads after each command. The script
 * must not change meanwhile, because the command coroutines hold references into it.
 */
#include "app/ScenarioRunner.h"

#include <cmath>
#include <fmt/format.h>
#include <glm/gtx/norm.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiAutomation.h"
#include "autoplay/AutoPlayer.h"
#include "game/core/ContentAnchor.h"
#include "game/core/GamePlay.h"
#include "game/core/PlayerController.h"
#include "game/profile/Game.h"

namespace app {
namespace {

// The marker a walk heads for; the bot walks to objects by name on the avatar's island.
constexpr const char* kMarker = "ScenarioTarget";

// Depth first: a child is tested before its own descendants, but its whole subtree comes before
// the next sibling. The root itself is not tested, and the first of several equal names wins.
eng::Transform* FindBelow(eng::Transform& root, std::string_view name) {
  for (eng::Transform* child : root.children()) {
    if (child->gameObject().name == name) return child;
    if (eng::Transform* found = FindBelow(*child, name)) return found;
  }
  return nullptr;
}

eng::Transform* AvatarIsland() {
  GGame::GamePlay* game = GGame::GamePlay::Instance();
  GGame::PlayerController* avatar = game ? game->player.Get() : nullptr;
  return avatar ? avatar->Island.Get() : nullptr;
}

// A profile field's stored value as text: a key holds one entry kind, and reading another kind gives the default.
std::optional<std::string> ProfileValue(const std::string& key) {
  const eng::PreferenceStore& store = eng::Prefs();
  if (!store.HasKey(key)) return std::nullopt;
  // Two reads with different defaults reveal the kind. An integer entry of 163 gives 163 both
  // times, while a text entry gives 0 and then 1, so it falls through to the float test and then
  // to the string.
  if (store.GetInt(key, 0) == store.GetInt(key, 1)) return std::to_string(store.GetInt(key));
  if (store.GetFloat(key, 0.0f) == store.GetFloat(key, 1.0f)) return fmt::format("{}", store.GetFloat(key));
  return store.GetString(key);
}

bool SameValue(const std::string& found, const std::string& wanted) {
  if (found == wanted) return true;
  char* end = nullptr;
  const double a = std::strtod(found.c_str(), &end);
  if (end == found.c_str() || *end) return false;
  const double b = std::strtod(wanted.c_str(), &end);
  if (end == wanted.c_str() || *end) return false;
  return std::fabs(a - b) <= 1e-4 * std::fmax(1.0, std::fabs(b));
}

// Strings are taken as they are, because dump would put quotes around them and no script value
// would match.
std::string Text(const nlohmann::ordered_json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

bool Matches(const nlohmann::ordered_json& line, const ScenarioCommand& c) {
  for (const auto& [field, value] : c.fields) {
    if (!line.contains(field)) return false;
    const nlohmann::ordered_json& v = line[field];
    // A boolean dumps as true or false, so the second test lets a script also write 1 or 0 for it.
    const bool same = SameValue(Text(v), value) || (v.is_boolean() && value == (v.get<bool>() ? "1" : "0"));
    if (!same) return false;
  }
  return true;
}

}  // namespace

bool ScenarioRunner::CheckProfileFields() const {
  bool ok = true;
  for (const ScenarioCommand& c : script.commands) {
    if (c.kind != ScenarioCommand::Kind::Expect || eng::Prefs().HasKey(c.name)) continue;
    fmt::print(stderr, "{} line {}: the profile has no field \"{}\"\n", script.path, c.line, c.name);
    ok = false;
  }
  return ok;
}

void ScenarioRunner::Start() {
  eng::GameObject* bot = eng::CreateGameObject("ScenarioWalker");
  // The walker has to outlive scene changes, since later walk commands use the same one.
  eng::DontDestroyOnLoad(*bot);
  GGame::AutoPlayer* walker = bot->AddComponent<GGame::AutoPlayer>();
  walker->route.clear();  // it only walks where the script sends it
  walker_ = walker;
  eng::Trace::SetObserver([this](const nlohmann::ordered_json& line) {
    // Lines without "ev" are dropped here, which lets TakeMatch read that key without checking.
    if (line.contains("ev")) pending_.push_back(line);
  });
  StartRoutine(kRoutine, Play());
}

// The observer captures this, so it must be gone before the object is, or the next trace line
// would write into a dead pending_.
void ScenarioRunner::OnDestroy() { eng::Trace::SetObserver(nullptr); }

eng::Routine ScenarioRunner::Play() {
  co_await eng::WaitUntil([] { return GGame::GamePlay::Instance() && GGame::GamePlay::Instance()->IsStageReady; });
  for (const ScenarioCommand& c : script.commands) {
    switch (c.kind) {
      case ScenarioCommand::Kind::Walk: co_await Walk(c); break;
      case ScenarioCommand::Kind::Press: co_await Press(c); break;
      case ScenarioCommand::Kind::Wait: co_await eng::Wait(c.seconds); break;
      case ScenarioCommand::Kind::Until: co_await Until(c); break;
      case ScenarioCommand::Kind::Expect: Expect(c); break;
      case ScenarioCommand::Kind::Quit: exitStatus = 0; break;
    }
    if (exitStatus) co_return;
  }
  exitStatus = 0;
}

// Does not stop anything by itself: the calling command has to return, and Play ends the script
// when it sees the status.
void ScenarioRunner::Fail(const ScenarioCommand& c, const std::string& what) {
  fmt::print(stderr, "{} line {}: {}: {}\n", script.path, c.line, c.text, what);
  exitStatus = 1;
}

std::optional<glm::vec3> ScenarioRunner::Resolve(const WalkTarget& t, std::string& why) const {
  eng::Transform* island = AvatarIsland();
  if (!island) {
    why = "the avatar is on no island";
    return std::nullopt;
  }
  // The script's second coordinate is the island's z; the height is 0 in island space before the
  // transform to world space.
  if (t.kind == WalkTarget::Kind::Point) return island->TransformPoint({t.point.x, 0.0f, t.point.y});
  if (t.kind == WalkTarget::Kind::Gate) {
    eng::Transform* gates = island->Find("gates");
    // With no "gates" object the loop runs over an empty list and ends in the same message as a
    // gate that was not found.
    for (eng::Transform* gate : gates ? gates->children() : std::vector<eng::Transform*>{}) {
      const GGame::ContentAnchor* anchor = gate->gameObject().GetComponent<GGame::ContentAnchor>();
      if (anchor && IsBackGate(anchor->values) == t.back) return gate->position();
    }
    why = fmt::format("{} has no gate {}", island->gameObject().name, t.back ? "back" : "next");
    return std::nullopt;
  }
  eng::Transform* anchor = FindBelow(*island, t.anchor);
  // A part is searched only below its anchor, so equal part names under other anchors do not
  // interfere. A missing anchor leaves the target null as well.
  eng::Transform* target = anchor && !t.part.empty() ? FindBelow(*anchor, t.part) : anchor;
  if (!target)
    why = fmt::format("{} has no {}", island->gameObject().name, t.part.empty() ? t.anchor : t.anchor + "/" + t.part);
  return target ? std::optional(target->position()) : std::nullopt;
}

eng::Routine ScenarioRunner::Walk(const ScenarioCommand& c) {
  std::string why;
  const std::optional<glm::vec3> at = Resolve(c.target, why);
  GGame::AutoPlayer* walker = walker_.Get();
  if (!at || !walker) {
    Fail(c, at ? "the walker is gone" : why);
    co_return;
  }
  // Not null here: Resolve succeeded, and nothing has suspended since.
  eng::Transform* island = AvatarIsland();
  // One marker per island is reused, so repeated walks move it instead of leaving several objects
  // with the name the bot looks for.
  eng::Transform* marker = FindBelow(*island, kMarker);
  if (!marker) marker = &eng::CreateGameObject(kMarker, island)->transform();
  marker->setPosition(*at);
  co_await walker->WalkTo(kMarker);
  // The reference is read again because the walker may have been destroyed during the wait.
  if (!walker_ || !walker_->lastWalkArrived) Fail(c, "the avatar did not get there");
}

eng::Routine ScenarioRunner::Press(const ScenarioCommand& c) {
  const std::string& name = c.name;
  eng::ui::Button* button = eng::ui::FindButton(name);
  if (!button) {
    Fail(c, fmt::format("no active button named \"{}\"", name));
    co_return;
  }
  const eng::Ref<eng::ui::Button> ref(button);
  // Shared with the handler, so the flag stays valid for whichever of the handler and this
  // coroutine lives longer.
  auto clicked = std::make_shared<bool>(false);
  const auto id = button->onClick.Add([clicked] { *clicked = true; });
  eng::input::Input& input = eng::Engine::Current().Module<eng::input::Input>();
  const glm::vec2 at = eng::ui::PressPoint(*button);
  input.InjectPointer(eng::ui::PointerKind::Down, kFinger, at);
  input.InjectPointer(eng::ui::PointerKind::Up, kFinger, at);
  co_await eng::NextFrame();  // the tap is applied in the next frame's input phase
  // The tap itself may have destroyed the button, so the handler is removed only if the button
  // still exists.
  if (eng::ui::Button* b = ref.Get()) b->onClick.Remove(id);
  if (!*clicked) Fail(c, fmt::format("the button \"{}\" did not take the tap (covered or not interactable)", name));
}

bool ScenarioRunner::TakeMatch(const ScenarioCommand& c) {
  for (auto line = pending_.begin(); line != pending_.end(); ++line) {
    if (Text((*line)["ev"]) != c.name) continue;
    // Stored before the fields are compared, so a timeout can show an event of the right name with
    // the wrong values.
    lastSeen_ = *line;
    if (!Matches(*line, c)) continue;
    // Everything up to the match is used up and the rest is kept: with A, B, C pending and a match
    // on B, only C is left for the next until.
    pending_.erase(pending_.begin(), line + 1);
    return true;
  }
  pending_.clear();
  return false;
}

eng::Routine ScenarioRunner::Until(const ScenarioCommand& c) {
  lastSeen_.reset();
  const double deadline = eng::Time::timeAsDouble() + c.seconds;
  bool matched = false;
  // The captured locals live in the coroutine's frame, which persists while it is suspended.
  // Matching comes before the clock test, so an event found on the last poll still counts.
  co_await eng::WaitUntil([this, &c, &matched, deadline] {
    matched = TakeMatch(c);
    return matched || eng::Time::timeAsDouble() >= deadline;
  });
  if (matched) co_return;
  Fail(c, fmt::format("timed out after {} s; last \"{}\" event: {}", c.seconds, c.name,
                      lastSeen_ ? lastSeen_->dump() : std::string("none")));
}

void ScenarioRunner::Expect(const ScenarioCommand& c) {
  const auto& [field, wanted] = c.fields.front();
  const std::optional<std::string> found = ProfileValue(field);
  if (!found) Fail(c, fmt::format("the profile has no field \"{}\"", field));
  else if (!SameValue(*found, wanted)) Fail(c, fmt::format("found {}={}", field, *found));
}

}  // namespace app
