#pragma once
// ABTest: the player's persistent A/B group. The first run draws the group and stores it; later runs keep it.
#include <memory>
#include <string>

#include "framework/AttrValue.h"

namespace GGame {

class ABTest {
public:
  /// Binds the group to the preference key `name`; a stored group wins over the draw.
  void Init(const std::string& name);
  bool A() const { return m_value && m_value->Value() == 0; }
  bool B() const { return m_value && m_value->Value() != 0; }
  int Value() const { return m_value ? m_value->Value() : 0; }

private:
  std::unique_ptr<IntAttrValue> m_value;
};

}  // namespace GGame
