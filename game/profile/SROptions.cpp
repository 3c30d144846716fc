/*
 * Passes the shared options object to a registered overlay and forwards its operations to the
 * player profile and the preference store.
 */
#include "game/profile/SROptions.h"

#include "engine/prefs/PreferenceStore.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"

#include <spdlog/spdlog.h>

namespace GGame {

namespace {
// A function-local static is built on first use, so registering works even during another file's
// static initialisation.
std::function<void(SROptions&)>& Overlay() {
  static std::function<void(SROptions&)> overlay;
  return overlay;
}
}  // namespace

SROptions SROptions::_current;

SROptions& SROptions::Current() { return _current; }

void SROptions::OnStartup() {
  // With nothing registered this does nothing, so SetOverlay() has to come first.
  if (Overlay()) Overlay()(Current());
}

void SROptions::SetOverlay(std::function<void(SROptions&)> takeOptions) { Overlay() = std::move(takeOptions); }

void SROptions::ClearPlayerPrefs() {
  spdlog::info("options: deleting every preference entry");
  eng::Prefs().DeleteAll();
}

void SROptions::AddCoin1() { AddCoins(1); }
void SROptions::AddCoin1000() { AddCoins(1000); }
void SROptions::AddCoin10000() { AddCoins(10000); }

void SROptions::AddCoins(int amount) { Game::User().Coins.Add(amount); }

int SROptions::LevelNum() const { return Game::User().LevelNum(); }

void SROptions::SetLevelNum(int value) {
  // The value is set before listeners are told, so one that reads LevelNum() gets the new number.
  // A number outside the content's islands is stored as given; the next load with islands turns it
  // into 1.
  Game::User().SetLevelNum(value);
  OnPropertyChanged("LevelNum");
}

void SROptions::OnPropertyChanged(const std::string& propertyName) {
  PropertyChanged(propertyName);
  InterfacePropertyChangedEventHandler(propertyName);
}

}  // namespace GGame
