#pragma once
// TestEvent: a command that proves the bus works; it logs "test".
#include "framework/events/IEvent.h"

namespace GGame {

class TestEvent : public AEvent<> {
public:
  static constexpr const char* kType = "TestEvent";

protected:
  void Run() override;
};

}  // namespace GGame
