#pragma once

namespace GGame {

/// The event bus service behind Game::EventManager(). A placeholder until the event bus is built.
class EventManager {
public:
    EventManager();
};

}  // namespace GGame
