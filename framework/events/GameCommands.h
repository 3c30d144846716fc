#pragma once
// The game's own commands. They do nothing; nothing registers or sends them (callers would use RegisterEvent).
#include "framework/events/IEvent.h"

namespace GGame {

class StartGameSoloEvent : public AEvent<> {
protected:
  void Run() override {}
};

class StartGameVersusEvent : public AEvent<> {
protected:
  void Run() override {}
};

class GotoShopEvent : public AEvent<> {
protected:
  void Run() override {}
};

class ShowRankEvent : public AEvent<> {
protected:
  void Run() override {}
};

}  // namespace GGame
