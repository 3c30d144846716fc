#pragma once
// Shader sources. Bodies are written in the common subset of GLSL 3.30 core and GLSL ES 3.00, so the phone
// build only swaps the version header.
#include <string>
#include <string_view>

namespace eng::render {

enum class ShaderDialect { Desktop33, Es30 };

/// The version header (and default precision for ES) followed by `body`.
std::string ShaderSource(std::string_view body, ShaderDialect dialect);

namespace shaders {
extern const std::string_view kMeshVertex;  ///< instanced, lit, fogged shapes
extern const std::string_view kMeshFragment;
extern const std::string_view kBatchVertex;  ///< textured, coloured triangles (labels, sprites, lines, UI)
extern const std::string_view kBatchFragment;
}  // namespace shaders

}  // namespace eng::render
