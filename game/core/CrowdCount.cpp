#include "game/core/CrowdCount.h"

#include <algorithm>
#include <fmt/format.h>

#include "game/core/PlayerController.h"

namespace GGame {

CrowdCount::Count CrowdCount::CountOf(const PlayerController& avatar) {
  const auto following =
      std::count_if(avatar.perSons.begin(), avatar.perSons.end(), [](const auto& f) { return f.Get(); });
  // The avatar is full of newcomers at 28 and of contestants at 29, before every place is taken.
  const bool full = following > 0 && (avatar.GetPerSonIdx() < 0 ||
                                      (avatar.GetLastNormalPerSonIdx() >= 0 && avatar.GetNormalPerSonIdx() < 0) ||
                                      (avatar.GetLastGamePerSonIdx() >= 0 && avatar.GetGamePerSonIdx() < 0));
  return {static_cast<int>(following), full};
}

std::string CrowdCount::TextOf(Count count) {
  if (count.following == 0) return {};
  return count.full ? kMaxText : fmt::format("{}/{}", count.following, PlayerController::kPlaceCount);
}

std::string CrowdCount::TextFor(const PlayerController& avatar) { return TextOf(CountOf(avatar)); }

void CrowdCount::LateUpdate() {
  PlayerController* a = avatar.Get();
  eng::render::TextMesh* l = label.Get();
  if (!a || !l) return;
  // The text is made only when the count changes (or someone else wrote the label).
  const Count count = CountOf(*a);
  if (count == shown_ && l->text == written_) return;
  shown_ = count;
  written_ = TextOf(count);
  if (written_ != l->text) l->text = written_;
}

}  // namespace GGame
