#pragma once
// The testers' options: plain operations that the debugging overlay lists on its options page.

#include "framework/Delegate.h"

#include <functional>
#include <string>

namespace GGame {

class SROptions {
public:
  /// The one shared instance.
  static SROptions& Current();

  /// Called when the overlay starts: hands Current() to the overlay registered with SetOverlay().
  static void OnStartup();
  /// The overlay registers here how it takes an options container.
  static void SetOverlay(std::function<void(SROptions&)> takeOptions);

  /// Logs the wipe, then deletes every entry of the preference store. The profile in memory keeps its values
  /// until the next start.
  void ClearPlayerPrefs();
  /// "Coins" += 1, 1000, 10000 (stops at the largest int).
  void AddCoin1();
  void AddCoin1000();
  void AddCoin10000();

  /// The profile's island number.
  int LevelNum() const;
  /// Writes "LevelNum" at once; the island itself changes at the next start. Raises PropertyChanged("LevelNum").
  void SetLevelNum(int value);

  /// Receives the name of a property whose value changed.
  Delegate<const std::string&> PropertyChanged;
  Delegate<const std::string&> InterfacePropertyChangedEventHandler;

protected:
  void OnPropertyChanged(const std::string& propertyName);

private:
  SROptions() = default;
  void AddCoins(int amount);

  static SROptions _current;
};

}  // namespace GGame
