#pragma once
// HirePanelDoor: what the hiring spot asks of the screens above it: show the hiring panel (the banner ad makes way)
// and hide it again (the banner comes back). The panel's close button goes the same way out.
namespace GGame {

struct HirePanelDoor {
  virtual void OpenHirePanel() = 0;
  virtual void CloseHirePanel() = 0;

protected:
  ~HirePanelDoor() = default;
};

}  // namespace GGame
