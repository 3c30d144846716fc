#include "ui/NextGoal.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/core/GamePlay.h"
#include "game/core/PlayerController.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "ui/SpriteArt.h"

namespace GGame {
namespace {

constexpr float kSearchSeconds = 0.5f;  // between two searches for the nearest goal
constexpr float kEdgeMargin = 150.0f;   // canvas units from the edge arrow's centre to the screen's edge (its need too)
constexpr float kTopReserve = 420.0f;   // the HUD's buttons and counter at the top stay clear
constexpr float kBottomReserve = 260.0f;  // and the banner at the bottom
constexpr glm::vec4 kLineColor{1.0f, 0.85f, 0.25f, 0.75f};
// Must divide 360 evenly. With 8 the pictures are named in steps of 45, from "arrow_0" to
// "arrow_315".
constexpr int kArrowDirections = 8;

// Indexed by the value of NeedKind, so the order must follow that enum.
const char* const kNeedIcons[] = {"icon_recruiter", "icon_guard", "icon_cash"};

}  // namespace

int GoalTarget::Need() const {
  const eng::render::TextMesh* mesh = label.Get();
  if (!mesh || !mesh->gameObject().activeInHierarchy()) return -1;
  const std::string& text = mesh->text;
  size_t at = text.find_first_of("0123456789");
  if (at == std::string::npos) return -1;
  long long need = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
    need = std::min<long long>(need * 10 + (text[at] - '0'), INT_MAX);
  return static_cast<int>(need);
}

void GoalTarget::Leave() { std::erase(active_, this); }

bool NextGoal::Enabled() { return eng::Prefs().GetInt(kEnableKey, 1) != 0; }

void NextGoal::SetEnabled(bool on) { eng::Prefs().SetInt(kEnableKey, on ? 1 : 0); }

GoalTarget* NextGoal::Pick(glm::vec3 from) const {
  GoalTarget* best = nullptr;
  float bestDistance = 0;
  for (GoalTarget* goal : GoalTarget::Active()) {
    if (goal->IsDestroying() || goal->Need() <= 0) continue;
    const glm::vec3 d = goal->transform().position() - from;
    const float distance = d.x * d.x + d.z * d.z;
    if (!best || distance < bestDistance) {
      best = goal;
      bestDistance = distance;
    }
  }
  return best;
}

void NextGoal::LateUpdate() {
  PlayerController* avatar = game.player.Get();  // null until the avatar is built
  if (!avatar || !Game::User().FinishGuide.Value() || !Enabled()) {
    HideAll();
    return;
  }
  const glm::vec3 from = avatar->transform().position();
  sinceSearch_ += static_cast<float>(eng::Time::unscaledDeltaTime());
  // With no goal left, the next search waits its turn like any other.
  if (sinceSearch_ >= kSearchSeconds || (current_ && current_->Need() <= 0)) {
    sinceSearch_ = 0;
    current_ = Pick(from);
  }
  GoalTarget* goal = current_.Get();
  if (!goal) {
    HideAll();
    return;
  }
  const glm::vec3 to = goal->transform().position();
  ShowLine(from, to);
  ShowArrow(*goal, to);
}

void NextGoal::ShowLine(glm::vec3 from, glm::vec3 to) {
  if (!line_) {
    eng::GameObject* object = eng::CreateGameObject(kLineName);
    line_ = object->AddComponent<eng::render::LineRenderer>();
    line_->color = kLineColor;
    line_->width = 0.5f;
  }
  line_->gameObject().SetActive(true);
  line_->positions.resize(2);  // kept from frame to frame, not made anew
  line_->positions[0] = {from.x, 0.0f, from.z};
  line_->positions[1] = {to.x, 0.0f, to.z};
}

void NextGoal::ShowArrow(const GoalTarget& goal, glm::vec3 to) {
  eng::ui::RectTransform* rect = arrow.Get();
  eng::render::Camera* camera = eng::render::Camera::main();
  if (!rect || !camera) return;
  const glm::vec2 screen = eng::ui::GetScreen().referenceSize();
  const glm::vec4 clip = camera->ProjectionMatrix(screen.x / screen.y) * camera->ViewMatrix() * glm::vec4(to, 1.0f);
  // Behind the camera the projection mirrors; flip it so the arrow still points the right way.
  glm::vec2 ndc = glm::vec2(clip) / std::max(std::abs(clip.w), 1e-4f);
  if (clip.w < 0) ndc = -ndc;
  const bool onScreen = clip.w > 0 && std::abs(ndc.x) <= 1.0f && std::abs(ndc.y) <= 1.0f;
  rect->gameObject().SetActive(!onScreen);
  if (onScreen) return;
  // From the screen's centre towards the goal, stopped at the edge (inside the margins).
  const glm::vec2 half = screen * 0.5f;
  const glm::vec2 dir = glm::length(ndc) > 0 ? glm::normalize(ndc * half) : glm::vec2(0, 1);
  const glm::vec2 lo{kEdgeMargin, kBottomReserve}, hi{screen.x - kEdgeMargin, screen.y - kTopReserve};
  const glm::vec2 centre = (lo + hi) * 0.5f;
  const float tx = dir.x != 0 ? ((dir.x > 0 ? hi.x : lo.x) - centre.x) / dir.x : 1e9f;
  const float ty = dir.y != 0 ? ((dir.y > 0 ? hi.y : lo.y) - centre.y) / dir.y : 1e9f;
  rect->anchorMin = rect->anchorMax = {0, 0};
  rect->pivot = {0.5f, 0.5f};  // the margins are measured from the arrow's centre, so its need stays on screen too
  rect->anchoredPosition = centre + dir * std::min(tx, ty);
  const int step = static_cast<int>(std::lround(std::atan2(dir.x, dir.y) / (2 * 3.14159265f) * kArrowDirections));
  const int degrees = ((step % kArrowDirections) + kArrowDirections) % kArrowDirections * (360 / kArrowDirections);
  // Pictures are drawn only when they change.
  if (eng::ui::Image* image = arrowImage.Get(); image && degrees != shownDegrees_) {
    image->sprite = MakeSprite("arrow_" + std::to_string(degrees), rect->sizeDelta);
    shownDegrees_ = degrees;
  }
  if (eng::ui::Image* icon = needIcon.Get(); icon && (goal.kind != shownKind_ || !icon->sprite)) {
    icon->sprite = MakeSprite(kNeedIcons[static_cast<int>(goal.kind)], icon->rectTransform().sizeDelta);
    shownKind_ = goal.kind;
  }
  if (eng::ui::Text* text = needText.Get()) {
    std::string need = std::to_string(goal.Need());
    if (need != text->text) text->text = std::move(need);
  }
}

void NextGoal::HideAll() {
  current_ = nullptr;
  if (line_) line_->gameObject().SetActive(false);
  if (arrow) arrow->gameObject().SetActive(false);
}

// The line is an object of its own and would stay visible once LateUpdate stops running.
void NextGoal::OnDisable() { HideAll(); }

}  // namespace GGame
