#pragma once
// UIBanner: the banner backdrop, a bottom-anchored interface panel that reserves the banner's height plus its
// margins so the interface can lay itself out above the banner. Shown when a banner loads while the remote
// "banner" switch is 1. One per process: a second copy destroys its whole canvas.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace GGame {

class UIBanner : public eng::Behaviour {
public:
  static UIBanner* Instance() { return s_instance; }
  static constexpr const char* kUpdateSize = "UpdateSize";

  eng::Ref<eng::GameObject> BannerCanvas;   // the canvas object carrying the backdrop (set by the scene)
  eng::Ref<eng::ui::RectTransform> Banner;  // the backdrop panel (set by the scene)

  ~UIBanner() override;
  void Awake() override;
  void Start() override;

  /// Activate or deactivate the backdrop panel of the live instance.
  static void Show();
  static void Hide();
  /// Sets the initial banner height, then ResetSize(); pd is not used.
  void ResetSize(int pd);
  /// Schedules UpdateSize for the next frame (only while the panel is active).
  void ResetSize();
  /// Sizes and places the panel now.
  void UpdateSize();
  /// The ad network's device scale, or 1 when it cannot tell (logged).
  static float GetDeviceScale();

private:
  static inline UIBanner* s_instance = nullptr;
  static void SetPanelActive(bool active);
};

}  // namespace GGame
