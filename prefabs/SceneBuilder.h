#pragma once
// SceneBuilder: assembles the game's scenes from the island layouts, the interface theme and the prefabs.
//
//   - "Start" (build index 0): the controller, the start-up component, the sound manager, the interface canvas
//     (UIManager, its fixed screens, the touch pad with the joystick), the island manager's root with the three
//     islands (ground, walls, anchors) and the avatar at the current island's start. The avatar, the islands, the
//     canvas and the sound manager are kept alive across scene loads (the controller's ObjsDontDestroy).
//   - "Skin" (build index 1): the shop's scene slot.
//   - "GamePlay": the level scene: the main camera following the avatar (with its shake) and the sun.
//   - "CoinReward" and "SkinReward": the reward pop-ups, loaded on top of the game (game/economy/RewardScenes).
//
// Each layout entry becomes a named anchor object; the builder registered for its list (AnchorBuilders) turns it
// into the real thing. Lists without a builder get a placeholder look so a window still shows where they stand.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "game/core/AvatarPrefab.h"
#include "game/core/GamePlay.h"
#include "game/core/GuideHint.h"
#include "game/core/IslandLayout.h"
#include "game/core/Season.h"
#include "game/meta/ShopAssets.h"
#include "prefabs/IslandAssembly.h"
#include "ui/UITheme.h"

namespace GGame {

inline constexpr const char* kStartSceneName = "Start";
inline constexpr const char* kSkinSceneName = "Skin";
inline constexpr const char* kIslandRootName = "IslandMan";
inline constexpr const char* kJoyStickName = "JoyStick";

/// Turns an anchor object (already placed, carrying its ContentAnchor) into what its layout entry describes.
using AnchorBuilder = std::function<void(eng::GameObject& anchor, const AnchorDef& def)>;

struct SceneContent {
  std::vector<IslandLayout> layouts;
  UITheme theme;
  ShopAssets shop;  ///< the shop screen's catalogues
  /// Layout list name ("walls", "busStops", ...) -> its builder (GameAnchorBuilders in the game).
  std::map<std::string, AnchorBuilder> anchorBuilders;
};

/// What the start scene's components call upward; the references must outlive every scene built.
struct StartSceneLinks {
  GamePlayLinks game;
  AvatarLinks avatar;
  GuideHint& hint;  ///< the joystick's
  EconomyLinks economy;
  Season& season;  ///< the composition's; the interface shows it
};

/// Solid, visible walls: the part of the game's builders that needs nothing above the scene builder.
std::map<std::string, AnchorBuilder> DefaultAnchorBuilders();

/// Registers the scenes above; the content is kept by the builders.
void RegisterScenes(eng::SceneManager& scenes, SceneContent content, const StartSceneLinks& links);
/// Builds the start scene again from the store as it is now, as a new session would: the controller, the avatar,
/// the islands and the interface it built are destroyed at the end of this frame and built anew after.
void RestartWorld();
/// Builds one island root (ground, and an anchor per layout entry passed to its builder) under parent.
eng::GameObject* BuildIsland(const IslandLayout& layout, eng::Transform* parent,
                             const std::map<std::string, AnchorBuilder>& builders);

}  // namespace GGame
