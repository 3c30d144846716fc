/*
 * Copies the theme's fog colour into the shared render settings, leaving alpha out.
 */
#include "game/core/Env.h"

#include "engine/render/RenderSettings.h"

namespace GGame {

void Env::Apply() { eng::render::GetRenderSettings().fogColor = glm::vec3(FogColor); }

}  // namespace GGame
