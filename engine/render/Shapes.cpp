/*
 * Creates an object under the given parent, places it locally and copies the look onto a new
 * MeshRenderer. The returned pointer is for further tweaking; the object holds the component.
 */
#include "engine/render/Shapes.h"

#include "engine/core/Engine.h"

namespace eng::render {

MeshRenderer* MakeShape(Transform* parent, const ShapeDef& def) {
  GameObject* object = CreateGameObject(def.name, parent);
  Transform& t = object->transform();
  t.setLocalPosition(def.position);
  t.setLocalEulerAngles(def.rotation);
  auto* mesh = object->AddComponent<MeshRenderer>();
  mesh->shape = def.shape;
  // Size goes to the mesh and not the transform, so objects parented to this one are not
  // stretched.
  mesh->size = def.size;
  mesh->color = def.color;
  mesh->emissive = def.emissive;
  mesh->castShadow = def.castShadow;
  return mesh;
}

MeshRenderer* MakeBox(Transform* parent, glm::vec3 size, glm::vec4 color, glm::vec3 position) {
  // Designated initialisers must follow ShapeDef's field order; omitted fields keep their
  // defaults, so a box has no rotation, glow or shadow.
  return MakeShape(parent, {.shape = Shape::Box, .size = size, .color = color, .position = position, .name = "Box"});
}

}  // namespace eng::render
