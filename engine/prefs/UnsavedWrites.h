#pragma once
// UnsavedWrites: store writes that could not reach the file yet (a full disk), kept in order to be written later
// all together. A later write of the same key replaces the earlier one; a deletion is kept as a deletion, and
// "delete everything" hides what the file holds underneath.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

class UnsavedWrites {
public:
  /// int, float (kept as double, as the file keeps it) or string: the entry kinds of the store, in kind order.
  using Value = std::variant<int, double, std::string>;

  /// What a key reads while writes wait: not known here (read the file), deleted, or a value.
  struct Lookup {
    bool known = false;
    const Value* value = nullptr;  ///< null when known and deleted
  };

  void Put(std::string_view key, Value value);
  void Delete(std::string_view key);
  void DeleteAll();
  /// Adds the writes of `later` on top of these; `later` is left empty.
  void Absorb(UnsavedWrites& later);
  void Clear();

  Lookup Find(std::string_view key) const;
  bool Empty() const { return m_entries.empty() && !m_clearsAll; }
  std::size_t Size() const { return m_entries.size() + (m_clearsAll ? 1 : 0); }
  bool ClearsAll() const { return m_clearsAll; }
  const std::map<std::string, std::optional<Value>, std::less<>>& Entries() const { return m_entries; }

private:
  std::map<std::string, std::optional<Value>, std::less<>> m_entries;  // nullopt: deleted
  bool m_clearsAll = false;
};

}  // namespace eng
