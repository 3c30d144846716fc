/*
 * Tests the model prefix first and the exact screen size second, so an unlisted model can still
 * match by its resolution.
 */
#include "framework/utils/DeviceUtil.h"

#include <algorithm>
#include <array>
#include <utility>

namespace GGame {

bool DeviceUtil::IsIphoneXDevice(const DeviceInfo& device) {
  if (device.model.starts_with("iPhone10") || device.model.starts_with("iPhone11")) return true;
  // Each size appears in both orientations because pairs compare in order.
  static constexpr std::array<std::pair<int, int>, 4> kNotchScreens{
      {{2436, 1125}, {1125, 2436}, {720, 1560}, {1560, 720}}};
  const std::pair<int, int> screen{device.screenWidth, device.screenHeight};
  return std::find(kNotchScreens.begin(), kNotchScreens.end(), screen) != kNotchScreens.end();
}

}  // namespace GGame
