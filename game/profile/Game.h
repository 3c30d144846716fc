#pragma once
// Static access point to the process-wide services. Each is created through Singleton<T> on its first read and
// cached here for the rest of the process; Singleton<T>::Destroy() does not clear the cache.
// Main thread only. The services are declared only: a file includes the header of each one it uses.

#include <memory>
#include <vector>

namespace GGame {

struct IslandDefaults;
class User;
class SkinManager;
class EventManager;

class Game {
public:
  Game() = delete;

  /// The player profile; the first read constructs it, which loads it from eng::Prefs().
  static GGame::User& User();
  /// The profile loaded from the store installed now, for the content's islands: created and loaded once, or
  /// loaded again when a session in this process had it.
  static GGame::User& LoadUser(const std::vector<IslandDefaults>& islands);
  static GGame::SkinManager& SkinManager();
  static GGame::EventManager& EventManager();

private:
  inline static std::shared_ptr<GGame::User> s_user;
  inline static std::shared_ptr<GGame::SkinManager> s_skinManager;
  inline static std::shared_ptr<GGame::EventManager> s_eventManager;
};

}  // namespace GGame
