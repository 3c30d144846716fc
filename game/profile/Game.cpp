/*
 * Hands out the shared services by reference, creating each on first use and keeping a shared
 * pointer to it.
 */
#include "game/profile/Game.h"

#include "framework/Singleton.h"
#include "framework/events/EventManager.h"
#include "game/profile/SkinManager.h"
#include "game/profile/User.h"

namespace GGame {

namespace {

template <class T>
T& Cached(std::shared_ptr<T>& cache) {
  if (!cache) {
    Singleton<T>::Create();
    cache = Singleton<T>::Instance();
  }
  return *cache;
}

}  // namespace

User& Game::User() { return Cached(s_user); }

User& Game::LoadUser(const std::vector<IslandDefaults>& islands) {
  // An earlier User() call also leads here, with a profile of no islands. Reloading in place keeps
  // references already handed out valid.
  if (s_user) {
    s_user->Reload(islands);
  } else {
    Singleton<GGame::User>::Create(islands);
    s_user = Singleton<GGame::User>::Instance();
  }
  return *s_user;
}
SkinManager& Game::SkinManager() { return Cached(s_skinManager); }
EventManager& Game::EventManager() { return Cached(s_eventManager); }

}  // namespace GGame
