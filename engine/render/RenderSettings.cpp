/*
 * Looks the settings module up in the current engine at the time of the call and hands out a
 * reference to it.
 */
#include "engine/render/RenderSettings.h"

namespace eng::render {

RenderSettings& GetRenderSettings() { return Engine::Current().Module<RenderSettings>(); }

}  // namespace eng::render
