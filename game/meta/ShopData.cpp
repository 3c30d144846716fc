/*
 * Turns a catalogue's run-time state into JSON text and back, and keeps that text in the
 * preference store. A catalogue calls Load to fill m_save, applies it to its items, and rebuilds
 * m_save from the items when saving. Unreadable text leaves m_save empty, so no item receives a
 * saved value.
 */
#include "game/meta/ShopData.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/core/InputFile.h"
#include "engine/prefs/PreferenceStore.h"

namespace GGame {

namespace {

using ordered = nlohmann::ordered_json;

ordered SaveToJson(const ShopItemData::Save& s) {
  ordered j;
  j["Index"] = s.Index;
  j["Used"] = s.Used;
  j["Lock"] = s.Lock;
  j["VideoWatched"] = s.VideoWatched;
  // Written even when empty, so a saved text read back has hasSubSaves true.
  j["SubSaves"] = ordered::array();
  for (const auto& sub : s.SubSaves) j["SubSaves"].push_back(SaveToJson(sub));
  return j;
}

// Absent fields keep the record's defaults; a field of the wrong type throws.
ShopItemData::Save SaveFromJson(const nlohmann::json& j) {
  ShopItemData::Save s;
  if (!j.is_object()) throw std::invalid_argument("a saved item is not an object");
  s.Index = j.value("Index", s.Index);
  s.Used = j.value("Used", s.Used);
  s.Lock = j.value("Lock", s.Lock);
  s.VideoWatched = j.value("VideoWatched", s.VideoWatched);
  const auto subs = j.find("SubSaves");
  // Missing and null both count as no sub-saves, which makes ShopCarData::Load leave the colours
  // alone; an empty list counts as present.
  s.hasSubSaves = subs != j.end() && !subs->is_null();
  if (s.hasSubSaves)
    for (const auto& sub : subs->get_ref<const nlohmann::json::array_t&>()) s.SubSaves.push_back(SaveFromJson(sub));
  return s;
}

}  // namespace

std::string ShopData::ToJson(const SaveData& data) {
  ordered root;
  root["Datas"] = ordered::array();
  for (const auto& s : data.Datas) root["Datas"].push_back(SaveToJson(s));
  return root.dump();
}

bool ShopData::FromJson(const std::string& text, SaveData& data, std::string& error) {
  data = {};
  try {
    if (text.size() > eng::kMaxDocumentBytes) throw std::invalid_argument("the saved text is larger than 1 MiB");
    if (const std::string problem = eng::CheckJsonText(text); !problem.empty()) throw std::invalid_argument(problem);
    const auto root = nlohmann::json::parse(text);
    // The text null and an object without Datas are valid empty saves, not errors.
    if (root.is_null()) return true;
    if (!root.is_object()) throw std::invalid_argument("the saved text is not an object");
    const auto datas = root.find("Datas");
    if (datas == root.end() || datas->is_null()) return true;
    for (const auto& item : datas->get_ref<const nlohmann::json::array_t&>()) data.Datas.push_back(SaveFromJson(item));
    return true;
  } catch (const std::exception& e) {
    // Items read before the bad one are dropped too, so the caller gets the whole save or none of
    // it.
    data = {};
    error = e.what();
    return false;
  }
}

void ShopData::Load(const std::string& sname) {
  const std::string text = eng::Prefs().GetString(sname, "");
  std::string error;
  // Empty text is taken as no save: m_save is reset and no error is logged.
  if (text.empty()) {
    m_save = {};
  } else if (!FromJson(text, m_save, error)) {
    // The text itself goes to the log, so what the store held can still be recovered by hand.
    spdlog::error("shop save \"{}\" is unreadable ({}); starting from the catalogue's own values. It held: {}", sname,
                  error, text);
  }
}

void ShopData::WriteSave(const std::string& key) const { eng::Prefs().SetString(key, ToJson(m_save)); }

}  // namespace GGame
