#pragma once
// VideoButton: a rewarded-video button for its Placement that shines while a video is ready and shows a loading
// mark otherwise; it asks the ad manager again twice a second. While it waits it has a video loaded (again every
// few seconds, in case a load came back empty), so a tap never asks for a video that is not there: the button is
// live only once one is. Every button that offers a video is one of these.
#include "analytics/AdTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIScreen.h"

namespace GGame {

class VideoButton : public UIScreen {
public:
  static constexpr float kCheckInterval = 0.5f;
  static constexpr float kReloadInterval = 5.0f;

  AdPlacement Placement = AdPlacement::Coin;
  eng::Ref<eng::ui::Button> Button;
  eng::Ref<eng::GameObject> Shine;
  eng::Ref<eng::GameObject> Loading;
  eng::Ref<eng::ui::Text> NumText;
  bool m_enable = false;
  float m_lastCheckVideoTime = 0.0f;

  bool IsEnable() const { return m_enable; }
  void Start() override { UpdateVideoButton(true); }
  void Update() override;
  void SetNum(int num);
  void UpdateVideoButton(bool force);
  void Enable(bool force) { Apply(true, force); }
  void Disable(bool force) { Apply(false, force); }

private:
  void Apply(bool enable, bool force);

  float m_lastLoadTime = 0.0f;
};

}  // namespace GGame
