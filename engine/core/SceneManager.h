#pragma once
// SceneManager: scenes are built by registered builders (the build index is the registration order).
// Loads and unloads requested during a frame happen at its end (phase 11), after deferred destroys, so no pass
// ever sees half a scene. Objects moved to the persistent scene ("DontDestroyOnLoad") survive every load.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace eng {

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
  using Builder = std::function<void(Scene&)>;
  static constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";

  SceneManager();
  ~SceneManager();

  /// Registers a scene under a name; returns its build index.
  int Register(std::string name, Builder builder);
  bool IsRegistered(std::string_view name) const;
  /// Requests a load at the end of the frame. Unknown names are logged and ignored.
  void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  /// Requests an unload at the end of the frame.
  void UnloadScene(std::string_view name);
  /// Loads and unloads at once; for start-up and tests.
  void ProcessPending();

  /// The scene new objects go to; an empty one is made when none is loaded.
  Scene& GetActiveScene();
  void SetActiveScene(Scene& scene) { active_ = &scene; }
  Scene* GetSceneByName(std::string_view name);
  Scene& persistent() { return *persistent_; }
  /// Loaded scenes, persistent scene excluded, in load order.
  const std::vector<std::unique_ptr<Scene>>& loaded() const { return loaded_; }
  /// Every scene including the persistent one, for whole-world walks.
  std::vector<Scene*> AllScenes();
  /// Creates an empty scene that no builder knows (the first scene at start-up, test scenes).
  Scene& CreateScene(std::string name);

  Event<Scene&, LoadSceneMode> sceneLoaded;
  Event<Scene&> sceneUnloaded;

  void Shutdown();

private:
  struct Request {
    bool load;
    std::string name;
    LoadSceneMode mode;
  };
  void DoLoad(const std::string& name, LoadSceneMode mode);
  void DoUnload(const std::string& name);

  std::vector<std::pair<std::string, Builder>> builders_;
  std::vector<std::unique_ptr<Scene>> loaded_;
  std::unique_ptr<Scene> persistent_;
  Scene* active_ = nullptr;
  std::vector<Request> pending_;
};

}  // namespace eng
