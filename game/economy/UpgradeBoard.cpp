#include "game/economy/UpgradeBoard.h"

#include "game/core/Tutorial.h"
#include "game/crowd/ZoneContact.h"
#include "ui/UpgradePanel.h"

namespace GGame {

void UpgradeBoard::OnTriggerEnter(eng::Collider& other) {
  if (!AvatarOf(other) || !tutorial_.Finished()) return;
  if (UpgradePanel* panel = panel_()) panel->Open(islandIndex_);
}

void UpgradeBoard::OnTriggerExit(eng::Collider& other) {
  if (AvatarOf(other)) CloseOwn();
}

void UpgradeBoard::OnDisable() { CloseOwn(); }

// Only this pad's island: a pad of a hidden island must not close the panel another pad opened.
void UpgradeBoard::CloseOwn() {
  UpgradePanel* panel = panel_();
  if (panel && panel->IsOpen() && panel->IslandIndex() == islandIndex_) panel->Close();
}

}  // namespace GGame
