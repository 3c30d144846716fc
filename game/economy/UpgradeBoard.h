#pragma once
// UpgradeBoard: an island's upgrade pad. Once the tutorial is finished, the avatar stepping on it opens the upgrade
// panel on the pad's island; stepping off (or the island being hidden) closes it.
#include <functional>

#include "engine/core/Behaviour.h"

namespace GGame {

class UpgradePanel;

class UpgradeBoard : public eng::Behaviour {
public:
  /// panel: the interface's upgrade panel, built on first use (null when the interface has no slot for it);
  /// islandIndex: the island the pad stands on.
  UpgradeBoard(std::function<UpgradePanel*()> panel, int islandIndex)
      : panel_(std::move(panel)), islandIndex_(islandIndex) {}

  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
  void OnDisable() override;

private:
  void CloseOwn();

  std::function<UpgradePanel*()> panel_;
  int islandIndex_;
};

}  // namespace GGame
