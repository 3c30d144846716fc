/*
 * Derives the label from the avatar's follower places each frame, late, so it reflects that
 * frame's updates.
 */
#include "game/core/CrowdCount.h"

#include <algorithm>
#include <fmt/format.h>

#include "game/core/PlayerController.h"

namespace GGame {

std::string CrowdCount::TextFor(const PlayerController& avatar) {
  // Counts only places whose reference still resolves, so empty ones do not add to the number.
  const auto following =
      std::count_if(avatar.perSons.begin(), avatar.perSons.end(), [](const auto& f) { return f.Get(); });
  if (following == 0) return {};
  // The avatar is full of newcomers at 28 and of contestants at 29, before every place is taken.
  const bool full = avatar.GetPerSonIdx() < 0 ||
                    (avatar.GetLastNormalPerSonIdx() >= 0 && avatar.GetNormalPerSonIdx() < 0) ||
                    (avatar.GetLastGamePerSonIdx() >= 0 && avatar.GetGamePerSonIdx() < 0);
  return full ? kMaxText : fmt::format("{}/{}", following, PlayerController::kPlaceCount);
}

void CrowdCount::LateUpdate() {
  PlayerController* a = avatar.Get();
  eng::render::TextMesh* l = label.Get();
  if (!a || !l) return;
  std::string text = TextFor(*a);
  // The text is assigned only when it differs, leaving the label untouched on frames without a
  // change.
  if (text != l->text) l->text = std::move(text);
}

}  // namespace GGame
