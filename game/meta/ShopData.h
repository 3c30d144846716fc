#pragma once
// ShopData: base of the shop catalogues. Each catalogue keeps its run-time state as one compact JSON text under
// its own preference key: {"Datas":[{"Index":0,"Used":true,"Lock":false,"VideoWatched":0,"SubSaves":[]},...]}.
#include <string>
#include <vector>

#include "game/meta/ShopItemData.h"

namespace GGame {

class ShopData {
public:
  struct SaveData {
    std::vector<ShopItemData::Save> Datas;
  };

  virtual ~ShopData() = default;

  virtual int Count() const { return 0; }
  virtual void Save() {}
  virtual void Init() {}
  virtual void SetCurrent(int) {}
  void ResetData() {}

  /// Reads the text under sname; a corrupt or empty text is logged and gives an empty SaveData.
  void Load(const std::string& sname);

  /// The JSON text of a SaveData, keys in saved order, no spaces.
  static std::string ToJson(const SaveData& data);
  /// Parses a saved text; false (and `error` says why) when it is not one.
  static bool FromJson(const std::string& text, SaveData& data, std::string& error);

protected:
  /// Writes items' saves in list order under key.
  template <class Item>
  void SaveItems(const std::vector<Item>& items, const std::string& key) {
    m_save.Datas.clear();
    for (const auto& item : items) m_save.Datas.push_back(item.GetSave());
    WriteSave(key);
  }
  /// Applies the loaded save to items, numbers them, keeps item 0 unlocked and makes the last used one current.
  template <class Item>
  void ApplySave(std::vector<Item>& items) {
    int used = -1;
    for (std::size_t i = 0; i < items.size(); ++i) {
      items[i].Index = static_cast<int>(i);
      if (i < m_save.Datas.size()) items[i].Load(m_save.Datas[i]);
      if (i == 0) items[i].Lock = false;
      if (items[i].Used) used = static_cast<int>(i);
    }
    SetCurrent(used < 0 ? 0 : used);
  }
  /// The index of the first used item, or 0.
  template <class Item>
  static int FirstUsed(const std::vector<Item>& items) {
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i].Used) return static_cast<int>(i);
    return 0;
  }
  template <class Item>
  static void MarkUsed(std::vector<Item>& items, int idx) {
    for (std::size_t i = 0; i < items.size(); ++i) items[i].Used = static_cast<int>(i) == idx;
  }

  SaveData m_save;

private:
  void WriteSave(const std::string& key) const;
};

}  // namespace GGame
