/*
 * Copies an item's run-time state to and from its save; prices and video counts stay out, so
 * content decides them.
 */
#include "game/meta/ShopItemData.h"

namespace GGame {

ShopItemData::Save ShopItemData::GetSave() const { return Save{Index, Used, Lock, VideoWatched, {}, true}; }

void ShopItemData::Load(const Save& s) {
  Used = s.Used;
  Lock = s.Lock;
  VideoWatched = s.VideoWatched;
}

}  // namespace GGame
