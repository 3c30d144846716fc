// Shop save texts: any text is either refused with a reason or read; what is read writes back to a text that reads
// to the same save.
#include <cstdlib>

#include "game/meta/ShopData.h"
#include "tests/reliability/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  GGame::ShopData::SaveData save;
  std::string error;
  if (!GGame::ShopData::FromJson(fuzz::Text(data, size), save, error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  const std::string written = GGame::ShopData::ToJson(save);
  GGame::ShopData::SaveData again;
  if (!GGame::ShopData::FromJson(written, again, error) || GGame::ShopData::ToJson(again) != written) std::abort();
  return 0;
}
