// The list encoding ("1|2|3") of stored int and string lists: any stored text loads, and the normalised text the
// load writes back loads to the same list.
#include <cstdlib>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/AttrValue.h"
#include "tests/reliability/fuzz/FuzzInput.h"

namespace {

template <class List>
void CheckRoundTrip(const std::string& text) {
  eng::Prefs().SetString("list", text);
  List first("list", "");
  first.Init();
  List second("list", "");
  second.Init();
  if (first.Value() != second.Value()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool installed = (eng::SetPrefs(std::make_unique<eng::MemoryPreferenceStore>()), true);
  (void)installed;
  const std::string text = fuzz::Text(data, size);
  CheckRoundTrip<GGame::IntListAttrValue>(text);
  CheckRoundTrip<GGame::StringListAttrValue>(text);
  return 0;
}
