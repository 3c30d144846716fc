#pragma once
// UpgradeBoard: an island's upgrade pad. Once the tutorial is finished, the avatar stepping on it opens the upgrade
// panel on the pad's island; stepping off (or the island being hidden) closes it.
#include <functional>

#include "engine/core/Behaviour.h"

namespace GGame {

class Tutorial;
class UpgradePanel;

class UpgradeBoard : public eng::Behaviour {
public:
  /// panel: the interface's upgrade panel, built on first use (null when the interface has no slot for it);
  /// islandIndex: the island the pad stands on; tutorial: the pad opens once it is finished, and outlives the pad.
  UpgradeBoard(std::function<UpgradePanel*()> panel, int islandIndex, const Tutorial& tutorial)
      : panel_(std::move(panel)), islandIndex_(islandIndex), tutorial_(tutorial) {}

  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
  void OnDisable() override;

private:
  void CloseOwn();

  std::function<UpgradePanel*()> panel_;
  int islandIndex_;
  const Tutorial& tutorial_;
};

}  // namespace GGame
