/*
 * Answers the bots' questions by reading the scene at the moment of each call; nothing is cached.
 * Island queries start at the avatar and take its current island, so without either they give
 * null, 0 or an empty list. From there they search by object name or component. Marker and
 * RemoveMarker are the exceptions that change the scene. Plain pointers returned here last only as
 * long as their objects, so a routine that waits between uses should hold references instead.
 */
#include "autoplay/BotSight.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "game/core/Follower.h"
#include "game/core/GamePlay.h"
#include "game/core/PlayerController.h"
#include "game/crowd/MoneyTable.h"
#include "game/crowd/VipPerson.h"
#include "game/economy/Island.h"
#include "game/economy/IslandMan.h"
#include "game/economy/Worker.h"
#include "game/rooms/GlassPane.h"
#include "ui/UIManager.h"

namespace GGame::bot {

PlayerController* Avatar() {
  GamePlay* game = GamePlay::Instance();
  return game ? game->player.Get() : nullptr;
}

eng::Transform* Island() {
  PlayerController* avatar = Avatar();
  return avatar ? avatar->Island.Get() : nullptr;
}

// Root itself is never matched, and hidden objects are found too, so callers that care must also
// ask Visible. With repeated names the first in depth-first order wins.
eng::Transform* Below(eng::Transform& root, std::string_view name) {
  for (eng::Transform* child : root.children()) {
    if (child->gameObject().name == name) return child;
    if (eng::Transform* found = Below(*child, name)) return found;
  }
  return nullptr;
}

// A hidden parent hides its children here, and null counts as not visible.
bool Visible(const eng::Transform* t) { return t && t->gameObject().activeInHierarchy(); }

std::vector<eng::Transform*> Group(const char* name) {
  std::vector<eng::Transform*> out;
  eng::Transform* island = Island();
  eng::Transform* group = island ? island->Find(name) : nullptr;
  if (group)
    for (eng::Transform* child : group->children()) out.push_back(child);
  return out;
}

std::vector<eng::Ref<eng::Transform>> HeldGroup(const char* name) {
  std::vector<eng::Ref<eng::Transform>> held;
  for (eng::Transform* member : Group(name)) held.emplace_back(member);
  return held;
}

// Reads the first run of digits and ignores what surrounds it: "x12/30" gives 12. A minus sign is
// skipped as well, so -1 can only mean that no digit was found.
int Number(const std::string& text) {
  size_t start = text.find_first_of("0123456789");
  if (start == std::string::npos) return -1;
  return std::stoi(text.substr(start));
}

int WorldNumber(eng::Transform* label) {
  const auto* mesh = label ? label->gameObject().GetComponent<eng::render::TextMesh>() : nullptr;
  return mesh && Visible(label) ? Number(mesh->text) : -1;
}

eng::Transform* Interface(std::string_view name) {
  UIManager* ui = UIManager::Instance();
  return ui ? Below(ui->transform(), name) : nullptr;
}

// Unlike WorldNumber, this reads a hidden label too.
int UiNumber(eng::Transform* t) {
  const auto* text = t ? t->gameObject().GetComponent<eng::ui::Text>() : nullptr;
  return text ? Number(text->text) : -1;
}

// No counter at all gives 0, while a counter without a readable number gives -1.
int ShownCoins() {
  eng::Transform* pill = Interface("CoinUI");
  return pill ? UiNumber(pill->Find("Text")) : 0;
}

int Carried(bool recruiters) {
  PlayerController* avatar = Avatar();
  int n = 0;
  if (avatar)
    for (const auto& unit : avatar->recruiters)
      if (unit && unit->IsRecruit() == recruiters) ++n;
  return n;
}

int IslandNumber() {
  const IslandMan* islands = IslandMan::Current();
  eng::Transform* at = Island();
  if (!islands || !at) return 0;
  // The number is the list position plus one, so the island at index 2 is number 3 and 0 stays
  // free for "none".
  for (size_t i = 0; i < islands->Islands.size(); ++i)
    if (const GGame::Island* island = islands->Islands[i].Get(); island && &island->transform() == at)
      return static_cast<int>(i) + 1;
  return 0;
}

int Workers(bool carrying) {
  eng::Transform* island = Island();
  if (!island) return 0;
  int n = 0;
  for (const Worker* w : island->gameObject().GetComponentsInChildren<Worker>(true))
    n += !carrying || (w->carrier && w->carrier->Carried() > 0);
  return n;
}

int Following(bool contestants) {
  PlayerController* avatar = Avatar();
  int n = 0;
  if (avatar) {
    if (contestants)
      for (const auto& person : avatar->gamePerson) n += person ? 1 : 0;
    else
      for (const auto& person : avatar->NormalPersons) n += person ? 1 : 0;
  }
  return n;
}

std::vector<int> EffectsShown() {
  std::vector<int> tables;
  for (eng::Transform* anchor : Group("vips")) {
    const VipPerson* vip = anchor->gameObject().GetComponentInChildren<VipPerson>(true);
    if (!vip || !vip->MoneyTable) continue;
    for (const eng::Ref<eng::GameObject>& effect : {vip->CashFly, vip->ConfettiDirectionalRainbow})
      if (effect && Visible(&effect->transform())) {
        tables.push_back(vip->MoneyTable->num);
        // Stops at the first effect showing, so a VIP with both effects on lists its table once.
        break;
      }
  }
  return tables;
}

std::vector<eng::Transform*> BrokenPanes() {
  std::vector<eng::Transform*> broken;
  for (eng::Transform* room : Group("rooms"))
    for (const GlassPane* pane : room->gameObject().GetComponentsInChildren<GlassPane>())
      if (!Visible(Below(pane->transform(), "Pane"))) broken.push_back(&pane->transform());
  return broken;
}

// 0 is a table with nothing on it; a table without a height value gives -1, just like an object
// that is no table.
int TableHeight(const eng::Transform& table) {
  const MoneyTable* on = table.gameObject().GetComponentInChildren<MoneyTable>(true);
  const IntAttrValue* height = on ? on->GetValue() : nullptr;
  return height ? height->Value() : -1;
}

eng::Ref<eng::GameObject> Marker(glm::vec3 point) {
  eng::GameObject* mark = eng::CreateGameObject("AutoplayTarget");
  mark->transform().setPosition(point);
  return eng::Ref<eng::GameObject>(mark);
}

void RemoveMarker(const eng::Ref<eng::GameObject>& marker) {
  if (marker) eng::Destroy(*marker.Get());
}

}  // namespace GGame::bot
