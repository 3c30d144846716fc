/*
 * Copies the device bridge's model and the Screen module's size into a snapshot that later resizes
 * do not update.
 */
#include "framework/utils/DeviceInfo.h"

#include "engine/ui/Screen.h"
#include "platform/Services.h"

namespace GGame {

DeviceInfo DeviceInfo::Current() {
  const auto& screen = eng::Engine::Current().Module<eng::ui::Screen>();
  return {platform::Platform().device().DeviceModel(), screen.width(), screen.height()};
}

}  // namespace GGame
