/*
 * Fills the hooks that lower layers expose. Ads and BannerAd are looked up when a hook fires, not
 * when it is set, so linking does not depend on their lifetime.
 */
#include "ads/AdsGameLinks.h"

#include "ads/Ads.h"
#include "ads/BannerAd.h"
#include "engine/core/GameObject.h"
#include "game/crowd/HirePop.h"
#include "platform/HouseAd.h"
#include "ui/SpriteArt.h"
#include "ui/UIManager.h"

namespace GGame {

// A missing manager or panel counts as closed.
bool HirePanelShown() {
  UIManager* screens = UIManager::Instance();
  return screens && screens->HirePop && screens->HirePop->gameObject().activeInHierarchy();
}

void LinkAdsToGame() {
  platform::SetHouseAd({.art = [](glm::vec2 size) { return MakeSprite("house_ad", size); }});
  BannerAd::IsHirePanelOpen = HirePanelShown;
  HirePop::hideBanner = [] {
    if (Ads* ads = Ads::Instance()) ads->HideBanner();
  };
  HirePop::requireBanner = [] {
    if (BannerAd* banner = BannerAd::Instance()) banner->Require();
  };
}

}  // namespace GGame
