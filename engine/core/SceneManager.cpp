/*
 * Queues scene loads and unloads and carries them out in ProcessPending, in the order they were
 * asked for. A load creates the scene, makes it active, runs its builder and then raises
 * sceneLoaded; an unload takes the scene off the list, destroys its objects and then raises
 * sceneUnloaded. The persistent scene is kept outside loaded_, so a Single load does not touch it.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"

namespace eng {

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>(kPersistentSceneName, -1)) {}

SceneManager::~SceneManager() { Shutdown(); }

void SceneManager::Shutdown() {
  pending_.clear();
  while (!loaded_.empty()) loaded_.pop_back();
  persistent_.reset();
  active_ = nullptr;
}

int SceneManager::Register(std::string name, Builder builder) {
  builders_.emplace_back(std::move(name), std::move(builder));
  return static_cast<int>(builders_.size() - 1);
}

bool SceneManager::IsRegistered(std::string_view name) const {
  return std::any_of(builders_.begin(), builders_.end(), [&](auto& b) { return b.first == name; });
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  if (!IsRegistered(name)) {
    spdlog::error("scene '{}' is not registered; load ignored", name);
    return;
  }
  pending_.push_back({true, std::string(name), mode});
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(builders_.size())) {
    spdlog::error("no scene with build index {}; load ignored", buildIndex);
    return;
  }
  // The index is turned into a name at once, so both kinds of load request take the same path
  // later.
  pending_.push_back({true, builders_[static_cast<size_t>(buildIndex)].first, mode});
}

// The name is not checked here; DoUnload ignores one that matches no loaded scene.
void SceneManager::UnloadScene(std::string_view name) { pending_.push_back({false, std::string(name), {}}); }

void SceneManager::ProcessPending() {
  while (!pending_.empty()) {
    // The batch is moved out because builders and event listeners may request more loads while it
    // runs, which would invalidate this loop. The outer loop then handles those requests too,
    // until none are left.
    auto batch = std::move(pending_);
    pending_.clear();
    for (auto& r : batch) r.load ? DoLoad(r.name, r.mode) : DoUnload(r.name);
  }
}

void SceneManager::DoLoad(const std::string& name, LoadSceneMode mode) {
  if (mode == LoadSceneMode::Single) {
    // Names are copied first, since DoUnload erases from loaded_ and would break a direct walk
    // over it.
    std::vector<std::string> names;
    for (auto& s : loaded_) names.push_back(s->name());
    for (auto& n : names) DoUnload(n);
  }
  // The search succeeds because LoadScene queues only registered names and builders are never
  // removed.
  auto it = std::find_if(builders_.begin(), builders_.end(), [&](auto& b) { return b.first == name; });
  int index = static_cast<int>(it - builders_.begin());
  loaded_.push_back(std::make_unique<Scene>(name, index));
  Scene& scene = *loaded_.back();
  Scene* previousActive = active_;
  active_ = &scene;  // objects the builder creates land in the new scene
  it->second(scene);
  // An additive load gives the active role back to the earlier scene; with none active before, the
  // new scene keeps it.
  if (mode == LoadSceneMode::Additive && previousActive) active_ = previousActive;
  sceneLoaded.Invoke(scene, mode);
}

void SceneManager::DoUnload(const std::string& name) {
  auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](auto& s) { return s->name() == name; });
  if (it == loaded_.end()) return;
  // Leaving the list first means lookups no longer find the scene while its objects are destroyed.
  // The local pointer keeps it alive until the event has run, so listeners get a valid but emptied
  // scene.
  std::unique_ptr<Scene> scene = std::move(*it);
  loaded_.erase(it);
  // The oldest scene still loaded takes over as the active one.
  if (active_ == scene.get()) active_ = loaded_.empty() ? nullptr : loaded_.front().get();
  scene->DestroyAllNow();
  sceneUnloaded.Invoke(*scene);
}

Scene& SceneManager::GetActiveScene() {
  if (!active_) active_ = &CreateScene("Untitled");
  return *active_;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
  for (auto& s : loaded_)
    if (s->name() == name) return s.get();
  return name == kPersistentSceneName ? persistent_.get() : nullptr;
}

std::vector<Scene*> SceneManager::AllScenes() {
  std::vector<Scene*> out;
  for (auto& s : loaded_) out.push_back(s.get());
  if (persistent_) out.push_back(persistent_.get());
  return out;
}

Scene& SceneManager::CreateScene(std::string name) {
  // Index -1 marks a scene that has no builder.
  loaded_.push_back(std::make_unique<Scene>(std::move(name), -1));
  if (!active_) active_ = loaded_.back().get();
  return *loaded_.back();
}

}  // namespace eng
