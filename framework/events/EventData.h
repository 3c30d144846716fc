#pragma once
// Plain records carried as event arguments.
#include <string>

namespace GGame {

class EventData {
public:
  virtual ~EventData() = default;
};

class RechargeEventData : public EventData {
public:
  std::string identifier;
};

}  // namespace GGame
