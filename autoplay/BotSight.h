#pragma once
// What the island bots see: the avatar and its island, the objects on it by name, the numbers the labels show,
// the coin counter, who follows the avatar, and the effects and glass panes shown (the careless player reports
// those after a return).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace GGame {
class PlayerController;
}

namespace GGame::bot {

PlayerController* Avatar();
/// The avatar's current island, or null.
eng::Transform* Island();
/// The avatar's island number; 0 when it has none.
int IslandNumber();
/// The first object of that name below root (any depth), or null.
eng::Transform* Below(eng::Transform& root, std::string_view name);
bool Visible(const eng::Transform* t);
/// The children of the current island's group of that name (busStops, dorms, rooms, gates, ...).
std::vector<eng::Transform*> Group(const char* name);
/// The same held by reference, for loops that wait between its members.
std::vector<eng::Ref<eng::Transform>> HeldGroup(const char* name);
/// A number written on a label; -1 when there is none.
int Number(const std::string& text);
/// The number a world label shows; -1 when hidden or without one.
int WorldNumber(eng::Transform* label);
/// An object of the interface by name, or null.
eng::Transform* Interface(std::string_view name);
int UiNumber(eng::Transform* t);
/// The coins the counter shows.
int ShownCoins();
/// Hired units following the avatar, told apart by their look (recruiter or guard).
int Carried(bool recruiters);
/// Collected people (contestants = false) or contestants following the avatar.
int Following(bool contestants);
/// Workers walking the current island; with `carrying`, only those holding people or contestants.
int Workers(bool carrying = false);
/// The tables (by their stored `num`) of the VIPs on this island whose cash-fly or confetti shows.
std::vector<int> EffectsShown();
/// Glass panes of this island's shown bridge rooms that show broken.
std::vector<eng::Transform*> BrokenPanes();
/// Bundles stacked on a money table object (its stored height); -1 for an object that is no table.
int TableHeight(const eng::Transform& table);
/// An object marking a point for a walk to steer at. A scene load (a level reset) may take it away while the walk
/// runs, so it is held by reference and removed with RemoveMarker.
eng::Ref<eng::GameObject> Marker(glm::vec3 point);
void RemoveMarker(const eng::Ref<eng::GameObject>& marker);

}  // namespace GGame::bot
