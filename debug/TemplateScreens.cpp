/*
 * Opens screens by name from a fixed table whose entries wrap member calls on the screen manager
 * or the game controller. When tracing is on, an open first creates a watch object holding the
 * layer and scene counts of that moment, then calls the entry. The watch compares those counts
 * with the current ones in each update, reports the screen as open, later its buttons, then
 * closed, and destroys itself. A delayed open waits on an object of its own and then takes the
 * same path.
 */
#include "debug/TemplateScreens.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiAutomation.h"
#include "game/core/GamePlay.h"
#include "ui/UIManager.h"

namespace debug {

namespace {
// The member to call is a template argument, so each instance is a plain function that fits the
// `open` pointer; a lambda with captures would not.
template <void (GGame::UIManager::*show)()>
void Show() {
  if (GGame::UIManager* screens = GGame::UIManager::Instance()) (screens->*show)();
}

template <void (GGame::GamePlay::*show)()>
void Load() {
  if (GGame::GamePlay* game = GGame::GamePlay::Instance()) (game->*show)();
}

// Lookup stops at the first match, so the names must stay unique. The name listing follows this
// order.
constexpr TemplateScreen kScreens[] = {
    {"success", "Success", Show<&GGame::UIManager::ShowSuccScreen>},
    {"fail", "Fail", Show<&GGame::UIManager::ShowFailUI>},
    {"revive1", "Revive 1", Show<&GGame::UIManager::ShowReviveScreen>},
    {"revive2", "Revive 2", Show<&GGame::UIManager::ShowReviveScreen2>},
    {"pause", "Pause", Show<&GGame::UIManager::ShowPausedScreen>},
    {"shop", "Shop", Show<&GGame::UIManager::ShowShopScreen>},
    {"coinreward", "Coin reward", Load<&GGame::GamePlay::ShowCoinReward>},
    {"skinreward", "Skin reward", Load<&GGame::GamePlay::ShowSkinReward>},
};

constexpr std::string_view kTraceEvent = "template_screen";
// The buttons any template screen has; those showing are traced with their window position.
constexpr const char* kButtonNames[] = {"next", "revive", "skip", "retry", "get", "nothanks", "close"};
// Unscaled seconds after opening at which the buttons are traced: opening animations are over and the delayed
// decline buttons show.
constexpr float kSettleSeconds = 2.5f;

size_t ChildCount(const eng::Ref<eng::Transform>& layer) { return layer ? layer->children().size() : 0; }

// Follows one opened screen so a tester or a window test can see it open, find its buttons and see it close
// back to the game: open while the pop-up layers or the loaded scenes hold more than before it was opened.
class TemplateScreenWatch : public eng::Behaviour {
public:
  // Filled in by OpenTemplateScreen before the screen opens; the two counts are the baseline that
  // Shown() compares with.
  std::string screen;
  size_t layersBefore = 0;
  size_t scenesBefore = 0;

  static size_t LayerCount() {
    const GGame::UIManager* ui = GGame::UIManager::Instance();
    return ui ? ChildCount(ui->Popup) + ChildCount(ui->Top) : 0;
  }

  void Update() override {
    const bool shown = Shown();
    if (shown && !open_) {
      open_ = true;
      eng::Trace::Event(kTraceEvent, {{"screen", screen}, {"state", "open"}});
    }
    // Needs open_ first, so the updates before the screen appears are not reported as a close.
    // With a baseline of 1 layer child, a count of 2 means open and a return to 1 means closed.
    if (open_ && !shown) {
      eng::Trace::Event(kTraceEvent, {{"screen", screen}, {"state", "closed"}});
      eng::Destroy(gameObject());
      return;
    }
    if (!open_ || traced_) return;
    // Unscaled time goes on counting when a screen sets the time scale to zero. At 60 updates a
    // second the wait is about 150 updates.
    settled_ += eng::Time::unscaledDeltaTime();
    if (settled_ < kSettleSeconds) return;
    traced_ = true;
    eng::Trace::Event(kTraceEvent, {{"screen", screen}, {"state", "buttons"}, {"buttons", ButtonPositions()}});
  }

private:
  // Compares counts, not the screen itself: a pop-up raises the first one, a screen loaded as a
  // scene raises the second.
  bool Shown() const {
    return LayerCount() > layersBefore || eng::Engine::Current().scenes.loaded().size() > scenesBefore;
  }
  /// Each showing button's centre as fractions of the window, from its top-left corner.
  static nlohmann::ordered_json ButtonPositions() {
    const auto& display = eng::Engine::Current().Module<eng::ui::Screen>();
    nlohmann::ordered_json buttons = nlohmann::ordered_json::object();
    for (const char* name : kButtonNames) {
      eng::ui::Button* button = eng::ui::FindButton(name);
      if (!button) continue;
      // Scales the press point to window pixels, adds the display's origin and divides by the
      // window size. With origin 0, scale 2 and a 1000 x 2000 window, point (250, 800) gives (0.5,
      // 0.8), stored as (0.5, 0.2) because y is flipped to count from the top.
      const glm::vec2 at =
          (display.origin() + eng::ui::PressPoint(*button) * display.ScaleFactor()) / display.windowSize();
      buttons[name] = {at.x, 1.0f - at.y};
    }
    return buttons;
  }
  bool open_ = false;
  bool traced_ = false;
  float settled_ = 0;
};

class DelayedScreenOpen : public eng::Behaviour {
public:
  std::string screen;
  float seconds = 0;

  // `seconds` is read here, so it has to be set before Start runs.
  void Start() override {
    Invoke("Open", seconds, [this] {
      spdlog::info("debug screen {}", screen);
      OpenTemplateScreen(screen);
      eng::Destroy(gameObject());
    });
  }
};
}  // namespace

std::span<const TemplateScreen> TemplateScreens() { return kScreens; }

std::string TemplateScreenNames() {
  std::string names;
  for (const TemplateScreen& s : kScreens) names += (names.empty() ? "" : ", ") + std::string(s.name);
  return names;
}

bool OpenTemplateScreen(std::string_view name) {
  const auto* it =
      std::find_if(std::begin(kScreens), std::end(kScreens), [&](const TemplateScreen& s) { return s.name == name; });
  if (it == std::end(kScreens)) return false;
  if (eng::Trace::enabled()) {
    eng::GameObject* object = eng::CreateGameObject("TemplateScreenWatch");
    // The watch must outlive scene changes, or it could not report the close of a screen that
    // loads or unloads a scene.
    eng::DontDestroyOnLoad(*object);
    auto* watch = object->AddComponent<TemplateScreenWatch>();
    watch->screen = it->name;
    // The counts are taken before open() runs; taken afterwards they could include the new screen,
    // which would then not register as open.
    watch->layersBefore = TemplateScreenWatch::LayerCount();
    watch->scenesBefore = eng::Engine::Current().scenes.loaded().size();
  }
  it->open();
  return true;
}

void OpenTemplateScreenAfter(std::string name, float seconds) {
  eng::GameObject* object = eng::CreateGameObject("DebugScreenOpen");
  // Keeps the pending open alive if the scene changes during the delay.
  eng::DontDestroyOnLoad(*object);
  auto* open = object->AddComponent<DelayedScreenOpen>();
  open->screen = std::move(name);
  open->seconds = seconds;
}

}  // namespace debug
