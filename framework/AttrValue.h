#pragma once
// Persistent values: each object binds one value to one key of the process-wide preference store (eng::Prefs()).
//
// Lifecycle
//  - The constructor only sets Name and Default; the value is the type's empty value until Init().
//  - Init() loads the key (Default when absent) and writes the result back, so afterwards the key is always present.
//  - Scalars: SetValue(v) keeps v, writes it, then notifies, on every call, also when v equals the current value.
//  - Lists: SetValue(list) keeps and notifies but does not write; Save() and the list operations write.
//  - Subscribers run synchronously after the write; list subscribers get the object's own list, not a copy.
//
// Storage
//  - int and float use the store's int and float entries; strings are stored verbatim.
//  - bool is an int entry, 1 or 0; any non-zero int reads as true.
//  - An int or bool key whose entry is of another kind (a float, or a text holding a decimal integer) loads as the
//    number it holds, logged, and Init() writes it back in its own kind; anything else loads as the default.
//  - Lists are their items' text joined by "|" with no escaping; "" is the empty list. On load, empty or blank
//    pieces are skipped, and an int piece that is not a 32-bit decimal integer (surrounding blanks allowed) loads
//    as 0. So owners store no item that contains "|" or is blank.

#include <algorithm>
#include <limits>

#include "framework/Delegate.h"

#include <string>
#include <string_view>
#include <vector>

namespace GGame {

namespace attr_detail {
int Load(const std::string& key, int defaultValue);
bool Load(const std::string& key, bool defaultValue);
float Load(const std::string& key, float defaultValue);
std::string Load(const std::string& key, const std::string& defaultValue);
void Store(const std::string& key, int value);
void Store(const std::string& key, bool value);
void Store(const std::string& key, float value);
void Store(const std::string& key, const std::string& value);

/// Appends the item a stored piece stands for; blank pieces append nothing.
void AppendPiece(std::vector<int>& list, std::string_view piece);
void AppendPiece(std::vector<std::string>& list, std::string_view piece);
void AppendText(std::string& text, int item);
void AppendText(std::string& text, const std::string& item);
void StoreText(const std::string& key, const std::string& text);
std::string LoadText(const std::string& key, const std::string& defaultValue);
}  // namespace attr_detail

/// A scalar bound to one key; see the header comment.
template <class T>
class AttrValue {
public:
  AttrValue(std::string name, T defaultValue) : Name(std::move(name)), Default(std::move(defaultValue)) {}
  AttrValue(const AttrValue&) = delete;
  AttrValue& operator=(const AttrValue&) = delete;

  const T& Value() const { return m_value; }
  /// Keeps v, writes it under Name, then notifies; every call writes and notifies.
  void SetValue(T v) {
    m_value = std::move(v);
    attr_detail::Store(Name, m_value);
    onChanged(m_value);
  }
  /// Loads the stored value (Default when absent) and assigns it through SetValue.
  void Init() { SetValue(attr_detail::Load(Name, Default)); }
  /// Notifies with the current value; touches neither the value nor the store.
  void Refresh() { onChanged(m_value); }

protected:
  T m_value{};

public:
  Delegate<const T&> onChanged;
  const std::string Name;
  const T Default;
};

/// A list bound to one key, stored in the "|" encoding; see the header comment.
/// The list operations write the store; call Init() before them.
template <class T>
class ListAttrValue {
public:
  using List = std::vector<T>;

  /// defaultValue is a stored text in the list encoding, e.g. "1|2|3".
  ListAttrValue(std::string name, std::string defaultValue) : Name(std::move(name)), Default(std::move(defaultValue)) {}
  ListAttrValue(const ListAttrValue&) = delete;
  ListAttrValue& operator=(const ListAttrValue&) = delete;

  const List& Value() const { return m_value; }
  /// Keeps the list and notifies; the store keeps its old text until the next Save().
  void SetValue(List list) {
    m_value = std::move(list);
    onChanged(m_value);
  }

  /// Loads the stored text (Default when absent), then saves it back in normalised form.
  void Init() {
    m_value = List();
    const std::string text = attr_detail::LoadText(Name, Default);
    std::string_view rest = text;
    for (;;) {
      const auto bar = rest.find('|');
      attr_detail::AppendPiece(m_value, rest.substr(0, bar));
      if (bar == std::string_view::npos) break;
      rest.remove_prefix(bar + 1);
    }
    Save();
  }

  void Refresh() { onChanged(m_value); }

  void Add(T item) {
    m_value.push_back(std::move(item));
    Save();
  }

  /// Removes the first element equal to item, if any; saves either way.
  void Remove(const T& item) {
    for (auto it = m_value.begin(); it != m_value.end(); ++it) {
      if (*it == item) {
        m_value.erase(it);
        break;
      }
    }
    Save();
  }

  void Clear() {
    m_value.clear();
    Save();
  }

  /// Keeps the first occurrence of each element, in order.
  void RemoveDuplicate() {
    List unique;
    for (auto& item : m_value) {
      bool seen = false;
      for (const auto& kept : unique) seen = seen || kept == item;
      if (!seen) unique.push_back(std::move(item));
    }
    m_value = std::move(unique);
    Save();
  }

  /// Writes the list encoding under Name, then notifies.
  void Save() {
    std::string text;
    for (const auto& item : m_value) {
      attr_detail::AppendText(text, item);
      text += '|';
    }
    if (!text.empty()) text.pop_back();
    attr_detail::StoreText(Name, text);
    onChanged(m_value);
  }

protected:
  List m_value;

public:
  Delegate<const List&> onChanged;
  const std::string Name;
  const std::string Default;
};

class IntAttrValue final : public AttrValue<int> {
public:
  using AttrValue::AttrValue;

  /// Adds amount (either sign), stopping at the ends of the int range instead of wrapping.
  void Add(int amount) { SetValue(SaturatingAdd(Value(), amount)); }
  static int SaturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  }
};

class BoolAttrValue final : public AttrValue<bool> {
public:
  using AttrValue::AttrValue;
};

class FloatAttrValue final : public AttrValue<float> {
public:
  using AttrValue::AttrValue;
};

class StringAttrValue final : public AttrValue<std::string> {
public:
  using AttrValue::AttrValue;
};

class IntListAttrValue final : public ListAttrValue<int> {
public:
  using ListAttrValue::ListAttrValue;
};

class StringListAttrValue final : public ListAttrValue<std::string> {
public:
  using ListAttrValue::ListAttrValue;
};

}  // namespace GGame
