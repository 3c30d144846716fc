/*
 * Holds one look for the whole process; a reference from CurrentHouseAd shows later SetHouseAd
 * changes.
 */
#include "platform/HouseAd.h"

namespace platform {
namespace {
HouseAd& Look() {
  static HouseAd look;
  return look;
}
}  // namespace

void SetHouseAd(HouseAd look) { Look() = std::move(look); }

const HouseAd& CurrentHouseAd() { return Look(); }

}  // namespace platform
