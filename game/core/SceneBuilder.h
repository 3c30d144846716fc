#pragma once
// SceneBuilder: assembles the game's scenes from the island layouts and the prefabs.
//
//   - "Start" (build index 0): the controller, the start-up component, the island manager's root with the three
//     islands and their anchors, and the avatar at the current island's start. The avatar and the islands are kept
//     alive across scene loads (the controller's ObjsDontDestroy).
//   - "Skin" (build index 1): the shop's scene slot.
//   - "GamePlay": the level scene with the main camera that follows the avatar.
#include <vector>

#include "engine/core/SceneManager.h"
#include "game/core/IslandLayout.h"

namespace GGame {

inline constexpr const char* kStartSceneName = "Start";
inline constexpr const char* kSkinSceneName = "Skin";
inline constexpr const char* kIslandRootName = "IslandMan";

/// Registers the three scenes; the layouts are kept by the builders.
void RegisterScenes(eng::SceneManager& scenes, std::vector<IslandLayout> layouts);
/// Builds one island root with a placeholder object per anchor, under parent.
eng::GameObject* BuildIsland(const IslandLayout& layout, eng::Transform* parent);

}  // namespace GGame
