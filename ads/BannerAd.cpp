/*
 * Runs the banner as a cycle of named delayed calls. Callback decides the next step: a failure
 * books another request in 1 s, while a UnityAd success books a refresh after 40 s that hides the
 * banner and requests again 0.5 s later.
 */
#include "ads/BannerAd.h"

#include "ads/Ads.h"
#include "analytics/GAWrapper.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace GGame {

BannerAd::~BannerAd() {
  if (s_instance == this) s_instance = nullptr;
}

void BannerAd::Awake() {
  if (s_instance && s_instance != this) {
    eng::Destroy(gameObject());
    return;
  }
  eng::DontDestroyOnLoad(gameObject());
  s_instance = this;
}

void BannerAd::Start() {
  if (s_instance == this && GAWrapper::ShowAd()) Invoke(kRequire, 3.0f, [this] { Require(); });
}

void BannerAd::Require() {
  Ads* ads = Ads::Instance();
  if (!ads) return;
  m_isRequiring = true;
  // The answer comes on a later frame, when this object may be gone, so self is tested before this
  // is used.
  ads->ShowBanner([this, self = eng::Ref<BannerAd>(this)](bool succ, bool reward, Advertiser ad) {
    if (self) Callback(succ, reward, ad);
  });
  if (hirePanel_.IsHirePanelOpen()) ads->HideBanner();
}

void BannerAd::Callback(bool succ, bool, Advertiser ad) {
  m_isRequiring = false;
  if (!succ) {
    // Drops a pending request first, so retries do not pile up.
    CancelInvoke(kRequire);
    Invoke(kRequire, 1.0f, [this] { Require(); });
  } else if (ad == Advertiser::UnityAd) {
    Invoke(kRefreshUnityBanner, 40.0f, [this] { RefreshUnityBanner(); });
  }
}

void BannerAd::RefreshUnityBanner() {
  if (!m_canShow) {
    Invoke(kRefreshUnityBanner, 1.0f, [this] { RefreshUnityBanner(); });
    return;
  }
  if (Ads* ads = Ads::Instance()) ads->HideBanner();
  Invoke(kRequire, 0.5f, [this] { Require(); });
}

}  // namespace GGame
