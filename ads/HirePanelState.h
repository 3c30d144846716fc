#pragma once
// HirePanelState: the banner owner hides the banner while the hiring panel covers the screen's bottom.
namespace GGame {

struct HirePanelState {
  virtual bool IsHirePanelOpen() const = 0;

protected:
  ~HirePanelState() = default;
};

}  // namespace GGame
