#pragma once
// Start-up of advertising and analytics for the game binary: reads the publisher settings, installs the desktop
// services and creates the service components (GAWrapper, Analysis, TenjinScript, Ads, BannerAd,
// MobileNotifications) on one object kept across scene loads, and the banner backdrop (UIBanner) on its own
// canvas. Call once, after the start-up scene is active.
#include <string>

#include "ads/HirePanelState.h"

namespace GGame {

struct AdsAnalyticsOptions {
  std::string settingsPath;      // --settings; empty: the placeholder identifiers
  std::string remoteConfigPath;  // --remote-config; empty: built-in documents only
  std::string country;           // --country; empty: the process locale
  std::string analyticsPath;     // empty: analytics.jsonl beside the preference store
};

/// False when the settings file could not be used; error says why. The game still gets every service, with the
/// placeholder identifiers, so it can run on. The banner asks hirePanel whether to stay hidden.
bool AdsAnalyticsBoot(const AdsAnalyticsOptions& options, const HirePanelState& hirePanel, std::string& error);

/// Puts the static state of advertising and analytics back to start-up values (a fresh engine, as in tests).
void ResetAdsAnalyticsStatics();

}  // namespace GGame
