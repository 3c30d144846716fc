// Order strings from remote documents ("a1,a2,f1,u"): any text gives a list of known adapters, never a crash.
#include <cstdlib>

#include "ads/AdMob.h"
#include "ads/Ads.h"
#include "tests/reliability/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto adapters = [] {
    std::vector<std::unique_ptr<GGame::AdBase>> list;
    list.push_back(std::make_unique<GGame::AdMob>());
    return list;
  }();
  GGame::AdShowList out;
  GGame::Ads::ParseOrder(fuzz::Text(data, size), adapters, out);
  for (const auto& show : out)
    if (!show || !show->AdBase || show->IdIdx < 0) std::abort();
  return 0;
}
