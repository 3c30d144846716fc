#pragma once
// GlTarget: the GL flavour this build draws with. The desktop build asks for an OpenGL 3.3 core context; the web
// build (WebGL 2) gets OpenGL ES 3.0, whose shaders carry their own version line and precision.
#include <SDL2/SDL.h>

#include "engine/render/Shaders.h"

namespace eng::render::gl_target {

#ifdef __EMSCRIPTEN__
inline constexpr int kProfile = SDL_GL_CONTEXT_PROFILE_ES;
inline constexpr int kMajor = 3, kMinor = 0;
inline constexpr ShaderDialect kDialect = ShaderDialect::Es30;
inline constexpr const char* kName = "OpenGL ES 3.0";
inline constexpr const char* kOverlayGlsl = "#version 300 es";
#else
inline constexpr int kProfile = SDL_GL_CONTEXT_PROFILE_CORE;
inline constexpr int kMajor = 3, kMinor = 3;
inline constexpr ShaderDialect kDialect = ShaderDialect::Desktop33;
inline constexpr const char* kName = "OpenGL 3.3 core";
inline constexpr const char* kOverlayGlsl = "#version 330 core";
#endif

}  // namespace eng::render::gl_target
