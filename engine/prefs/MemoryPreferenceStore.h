#pragma once
// Preference store kept in memory; for tests and as the fallback when no store was installed.

#include "engine/prefs/PreferenceStore.h"

#include <map>
#include <optional>
#include <variant>

namespace eng {

class MemoryPreferenceStore final : public PreferenceStore {
public:
  int GetInt(std::string_view key, int defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  std::vector<std::string> Keys() const override;

private:
  using Entry = std::variant<int, float, std::string>;
  using Map = std::map<std::string, Entry, std::less<>>;

  void BeginGroup() override;
  void EndGroup(bool commit) override;
  template <class T>
  const T* Find(std::string_view key) const;
  void Put(std::string_view key, Entry entry);

  Map m_entries;
  std::optional<Map> m_groupSnapshot;  // restored when a group rolls back
};

}  // namespace eng
