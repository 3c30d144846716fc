/*
 * Waits for one chosen kind of moment in the running game, counts down a set number of frames,
 * then raises a signal on its own process. Parse turns the command-line text into the aim, which
 * has to be set before the first Update. Each Update polls Seen until it reports the moment, and
 * from then on only the countdown runs. Seen compares the frame with values kept from the previous
 * poll, so it relies on being called every frame.
 */
#include "autoplay/ChaosStop.h"

#include <array>
#include <charconv>
#include <csignal>
#include <glm/glm.hpp>
#include <utility>

#include "engine/core/Trace.h"
#include "engine/ui/UiAutomation.h"
#include "framework/AttrValue.h"
#include "autoplay/BotSight.h"
#include "autoplay/CarelessPlayer.h"
#include "game/core/PlayerController.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "ui/NextIslandUI.h"
#include "ui/SeasonButton.h"
#include "ui/WelcomeBack.h"

namespace GGame {
using namespace bot;
namespace {

constexpr std::array<std::pair<const char*, ChaosStop::Moment>, 5> kMoments{{
    {"payment", ChaosStop::Moment::Payment},
    {"port", ChaosStop::Moment::PortTick},
    {"welcome", ChaosStop::Moment::WelcomeBack},
    {"sailing", ChaosStop::Moment::Sailing},
    {"season", ChaosStop::Moment::Season},
}};
constexpr float kOnPart = 1.5f;  // world units from a port part's centre that stand on it

const char* NameOf(ChaosStop::Moment moment) {
  for (const auto& [name, m] : kMoments)
    if (m == moment) return name;
  return "";
}

// Height is ignored: an offset of 1 by 1 on the ground is about 1.41 and counts, 1.2 by 1 is about
// 1.56 and does not.
bool OnPayingPortPart() {
  const PlayerController* avatar = Avatar();
  if (!avatar) return false;
  for (eng::Transform* part : Group("portParts")) {
    const glm::vec3 d = part->position() - avatar->transform().position();
    if (Visible(part->Find("PayArea")) && glm::length(glm::vec2(d.x, d.z)) < kOnPart) return true;
  }
  return false;
}

int IslandBalance() {
  User& user = Game::User();
  const IntAttrValue* coins = user.IslandCoins(user.LevelNum() - 1);
  return coins ? coins->Value() : 0;
}

}  // namespace

std::optional<ChaosStop::Aim> ChaosStop::Parse(std::string_view text) {
  const size_t first = text.find(':');
  // Without a first colon the search is skipped, since npos + 1 would wrap to 0.
  const size_t second = first == std::string_view::npos ? first : text.find(':', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  Aim aim;
  const std::string_view moment = text.substr(0, first), how = text.substr(first + 1, second - first - 1);
  const std::string_view frames = text.substr(second + 1);
  bool known = false;
  for (const auto& [name, m] : kMoments)
    if (moment == name) {
      aim.at = m;
      known = true;
    }
  if (!known || (how != "kill" && how != "quit")) return std::nullopt;
  aim.kill = how == "kill";
  const auto [end, error] = std::from_chars(frames.data(), frames.data() + frames.size(), aim.frames);
  // The number must use up the rest of the text, so "17x" and an empty count are refused. A
  // negative count is refused too, because left_ below 0 means the moment is still awaited.
  if (error != std::errc() || end != frames.data() + frames.size() || aim.frames < 0) return std::nullopt;
  return aim;
}

std::string ChaosStop::Usage() {
  return "MOMENT:HOW:FRAMES, MOMENT one of payment, port, welcome, sailing, season; HOW kill or quit";
}

bool ChaosStop::Seen() {
  switch (aim_.at) {
    case Moment::Payment: {
      const int shown = static_cast<int>(EffectsShown().size());
      const bool paid = shown > shownFlies_;
      shownFlies_ = shown;
      return paid;
    }
    case Moment::PortTick: {
      const int coins = IslandBalance();
      // The first poll only stores a balance, as coins_ starts at -1. A drop counts only while
      // standing on a paying part, which leaves out coins spent elsewhere.
      const bool paid = coins_ >= 0 && coins < coins_ && OnPayingPortPart();
      coins_ = coins;
      return paid;
    }
    case Moment::WelcomeBack: return eng::ui::FindButton(WelcomeBack::kCollectButton) != nullptr;
    case Moment::Sailing: return NextIslandUI::Exists();
    case Moment::Season: return eng::ui::FindButton(SeasonButton::kHudButton) != nullptr;
  }
  return false;
}

void ChaosStop::Update() {
  if (stopped_) return;
  if (left_ < 0 && Seen()) left_ = aim_.frames;
  // With frames = 2, left_ goes 2, 1, 0 and the signal comes two frames after the sighting; with 0
  // it comes in the same frame.
  if (left_ < 0 || left_-- > 0) return;
  stopped_ = true;
  // SIGKILL cannot be caught, so nothing could be traced after it.
  if (aim_.kill) TraceStop();
  std::raise(aim_.kill ? SIGKILL : SIGTERM);
}

void ChaosStop::OnApplicationQuit() {
  // A quit that this class did not raise leaves no stop event.
  if (stopped_ && !aim_.kill) TraceStop();
}

void ChaosStop::TraceStop() const {
  eng::Trace::Event(CarelessPlayer::kTraceEvent,
                    {{"slip", "stop"},
                     {"at", NameOf(aim_.at)},
                     {"how", aim_.kill ? "kill" : "quit"},
                     {"frames", aim_.frames},
                     {"popup", eng::ui::FindButton(WelcomeBack::kCollectButton) != nullptr}});
}

}  // namespace GGame
