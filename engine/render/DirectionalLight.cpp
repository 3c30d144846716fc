/*
 * Searches afresh on each call, so no light pointer is kept here.
 */
#include "engine/render/DirectionalLight.h"

#include "engine/render/SceneWalk.h"

namespace eng::render {

DirectionalLight* DirectionalLight::current() {
  return FirstActive<DirectionalLight>([](DirectionalLight&) { return true; });
}

}  // namespace eng::render
