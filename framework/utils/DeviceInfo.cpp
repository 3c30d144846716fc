#include "framework/utils/DeviceInfo.h"

namespace GGame {

DeviceInfo& DeviceInfo::Current() {
    static DeviceInfo info;
    return info;
}

}  // namespace GGame
