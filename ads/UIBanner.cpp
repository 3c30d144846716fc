/*
 * Sizes the banner backdrop from the device scale in two stages. ResetSize(int) stores the scaled
 * banner height in Ads, then a routine waits one frame before UpdateSize adds the margins and
 * places the panel. Show and Hide do nothing without a live instance and its panel.
 */
#include "ads/UIBanner.h"

#include <cmath>
#include <spdlog/spdlog.h>

#include "ads/Ads.h"
#include "engine/core/Engine.h"
#include "platform/Services.h"

namespace GGame {
namespace {

// A scale within 0.0001 of zero counts as 1, so the margins do not vanish.
float OneWhenZero(float s) { return std::abs(s) < 0.0001f ? 1.0f : s; }

eng::Routine UpdateNextFrame(UIBanner& banner) {
  co_await eng::NextFrame();
  banner.UpdateSize();
}

}  // namespace

UIBanner::~UIBanner() {
  if (s_instance == this) s_instance = nullptr;
}

void UIBanner::Awake() {
  eng::GameObject* canvas = BannerCanvas ? BannerCanvas.Get() : &gameObject();
  if (s_instance && s_instance != this) {
    eng::Destroy(*canvas);
    return;
  }
  s_instance = this;
  eng::DontDestroyOnLoad(*canvas);
}

void UIBanner::Start() {
  if (s_instance == this) ResetSize(0);
}

void UIBanner::SetPanelActive(bool active) {
  if (s_instance && s_instance->Banner) s_instance->Banner->gameObject().SetActive(active);
}

void UIBanner::Show() { SetPanelActive(true); }
void UIBanner::Hide() { SetPanelActive(false); }

void UIBanner::ResetSize(int) {
  const float s = GetDeviceScale();
  Ads::BannerHeight = 35.0f * (std::abs(s) < 0.0001f ? 1.0f : s);
  ResetSize();
}

void UIBanner::ResetSize() {
  if (!Banner || !Banner->gameObject().activeInHierarchy()) return;
  // Replaces an update still waiting, so several calls in one frame lead to one resize.
  StopRoutine(kUpdateSize);
  StartRoutine(kUpdateSize, UpdateNextFrame(*this));
}

void UIBanner::UpdateSize() {
  if (!Banner) return;
  const float f = OneWhenZero(GetDeviceScale());
  // At scale 2 the stored height is 70; with margins of 5 and 3, h = 70 + 2 * 8 = 86 and y = 43.
  const float h = Ads::BannerHeight + f * (Ads::BannerTopMargin + Ads::BannerBottomMargin);
  Banner->sizeDelta = {Banner->sizeDelta.x, h};
  Banner->anchoredPosition = {0.0f, h * 0.5f};
}

float UIBanner::GetDeviceScale() {
  try {
    return platform::Platform().adNetwork().DeviceScale();
  } catch (const std::exception& e) {
    spdlog::warn("UIBanner: device scale unavailable ({}); using 1", e.what());
    return 1.0f;
  }
}

}  // namespace GGame
