#include "prefabs/CashPrefab.h"

#include "engine/core/Engine.h"
#include "engine/render/Shapes.h"
#include "game/economy/CashStack.h"

namespace GGame {

namespace {
// Sized in the units of a money table (scaled 50): a bundle is about 0.9 x 0.18 x 0.45 world units.
constexpr glm::vec3 kNotes{0.018f, 0.0035f, 0.009f};
constexpr glm::vec3 kBand{0.004f, 0.0037f, 0.0092f};
constexpr glm::vec4 kBandColor{0.95f, 0.9f, 0.75f, 1.0f};
// Notes of the first, second and third island.
const std::vector<glm::vec4> kIslandNotes{
    eng::render::palette::kCash, {0.3f, 0.6f, 0.85f, 1.0f}, eng::render::palette::kGold};
}  // namespace

eng::GameObject* CreateCash(eng::Transform* parent) {
  eng::GameObject* bundle = eng::CreateGameObject("Cash", parent);
  auto* notes = bundle->AddComponent<eng::render::MeshRenderer>();
  notes->size = kNotes;
  notes->color = eng::render::palette::kCash;
  auto* band = bundle->AddComponent<eng::render::MeshRenderer>();
  band->size = kBand;
  band->color = kBandColor;
  auto* stack = bundle->AddComponent<CashStack>();
  stack->skinned = notes;
  stack->materials = kIslandNotes;
  return bundle;
}

}  // namespace GGame
