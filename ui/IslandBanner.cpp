/*
 * Turns an island event into one line of text and shows it for kShowSeconds. Both announcements
 * end in Show, which sets the text and restarts the countdown; Update runs it down and hides the
 * pill. A new line replaces one still up.
 */
#include "ui/IslandBanner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/core/Progression.h"

namespace GGame {
namespace {

std::string Filled(std::string text, const std::string& field, const std::string& value) {
  // The search resumes behind the inserted value, so a value that contains the field cannot loop
  // forever.
  for (size_t at = text.find(field); at != std::string::npos; at = text.find(field, at + value.size()))
    text.replace(at, field.size(), value);
  return text;
}

}  // namespace

void IslandBanner::Awake() { s_current = this; }

void IslandBanner::OnDestroy() {
  // A banner that awoke later may hold the slot already; it must stay registered.
  if (s_current.Get() == this) s_current = nullptr;
}

void IslandBanner::AnnounceCleared(int islandNumber) { Show(clearedText, islandNumber); }

void IslandBanner::AnnounceCurrency(int islandNumber) {
  const std::string key = kCurrencyToldKey + std::to_string(islandNumber);
  eng::PreferenceStore& store = eng::Prefs();
  if (islandNumber <= 1 || store.GetInt(key) != 0) return;  // island 1's cash is what the player starts with
  store.SetInt(key, 1);
  const std::vector<std::string> names = CurrencyNames();  // each island's look names its currency
  if (names.empty()) return;
  // Islands past the end of the list share the last name: with 2 names, island 3 gives min(2, 1) =
  // 1.
  const size_t index = std::min<size_t>(static_cast<size_t>(islandNumber - 1), names.size() - 1);
  Show(Filled(currencyText, "{currency}", names[index]), islandNumber);
}

std::string IslandBanner::shown() const {
  const eng::GameObject* p = pill.Get();
  return p && p->activeSelf() && line ? line->text : std::string();
}

void IslandBanner::Show(const std::string& text, int islandNumber) {
  if (!line || !pill) return;
  line->text = Filled(text, "{island}", std::to_string(islandNumber));
  pill->SetActive(true);
  left_ = kShowSeconds;
}

void IslandBanner::Update() {
  if (left_ <= 0.0f) return;
  // Unscaled time lets the line expire even while the game's time scale is 0.
  left_ -= eng::Time::unscaledDeltaTime();
  if (left_ <= 0.0f && pill) pill->SetActive(false);
}

}  // namespace GGame
