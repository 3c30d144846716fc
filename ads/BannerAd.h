#pragma once
// BannerAd: keeps a banner at the bottom of the screen. Asks for one 3 s after start (when the remote show-ad
// switch is on then), retries every second until one is shown, and re-asks when the hiring panel closes or the
// avatar leaves the hiring spot (Require). One per process: BannerAd::Instance().
#include <functional>

#include "ads/HirePanelState.h"
#include "analytics/AdTypes.h"
#include "engine/core/Behaviour.h"

namespace GGame {

class BannerAd : public eng::Behaviour {
public:
  static BannerAd* Instance() { return s_instance; }
  static constexpr const char* kRequire = "Require";
  static constexpr const char* kRefreshUnityBanner = "RefreshUnityBanner";

  /// hirePanel: the banner stays hidden while the hiring panel is open.
  explicit BannerAd(const HirePanelState& hirePanel) : hirePanel_(hirePanel) {}
  ~BannerAd() override;
  void Awake() override;
  void Start() override;

  /// Requests the banner now.
  void Require();
  void SetCanShow(bool can) { m_canShow = can; }
  bool isRequiring() const { return m_isRequiring; }

private:
  static inline BannerAd* s_instance = nullptr;
  void Callback(bool succ, bool reward, Advertiser ad);
  void RefreshUnityBanner();
  bool m_isRequiring = false;
  bool m_canShow = true;
  const HirePanelState& hirePanel_;
};

}  // namespace GGame
