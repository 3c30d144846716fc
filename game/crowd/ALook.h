#pragma once
// ALook: a label above a money table's cash. Every frame it faces the camera that draws the game and, on a table, floats 0.02
// above the top bundle (0.02 above the table when it is empty), in the table's local units.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace GGame {

class MoneyTable;

class ALook : public eng::Behaviour {
public:
  static constexpr float kLift = 0.02f;

  eng::Ref<MoneyTable> table;  ///< the parent's table, taken on the first frame; null: it only turns

  void Start() override;
  void Update() override;
};

}  // namespace GGame
