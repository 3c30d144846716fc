#include "debug/TemplateScreens.h"

#include <algorithm>
#include <spdlog/spdlog.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "game/core/GamePlay.h"
#include "ui/UIManager.h"

namespace debug {

namespace {
template <void (GGame::UIManager::*show)()>
void Show() {
  if (GGame::UIManager* screens = GGame::UIManager::Instance()) (screens->*show)();
}

template <void (GGame::GamePlay::*show)()>
void Load() {
  if (GGame::GamePlay* game = GGame::GamePlay::Instance()) (game->*show)();
}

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

class DelayedScreenOpen : public eng::Behaviour {
public:
  std::string screen;
  float seconds = 0;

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
  const auto* it = std::find_if(std::begin(kScreens), std::end(kScreens), [&](const TemplateScreen& s) { return s.name == name; });
  if (it == std::end(kScreens)) return false;
  it->open();
  return true;
}

void OpenTemplateScreenAfter(std::string name, float seconds) {
  eng::GameObject* object = eng::CreateGameObject("DebugScreenOpen");
  eng::DontDestroyOnLoad(*object);
  auto* open = object->AddComponent<DelayedScreenOpen>();
  open->screen = std::move(name);
  open->seconds = seconds;
}

}  // namespace debug
