/*
 * Holds the GLSL bodies for two programs and puts the version header in front of them. Mesh
 * shaders place instances and light them, while batch shaders draw textured triangles whose
 * positions are already in world or screen space. Both fade towards the fog colour by exp(-d * d),
 * where d is distance times density. Vertex outputs and fragment inputs pair up by name, and
 * attribute locations must agree with the vertex layouts bound for drawing.
 */
#include "engine/render/Shaders.h"

namespace eng::render {

std::string ShaderSource(std::string_view body, ShaderDialect dialect) {
  // GLSL wants the version directive ahead of any other code, so the header comes first and bodies
  // must not carry their own. ES fragment shaders have no default float precision, hence the extra
  // line there.
  std::string source =
      dialect == ShaderDialect::Es30 ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";
  source += body;
  return source;
}

namespace shaders {

// Lighting and fog are worked out per vertex: the software rasteriser then interpolates one colour per
// pixel instead of running the light and fog maths there. Flat faces have their own vertices, so they stay flat.
const std::string_view kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 iModel;
layout(location = 6) in vec4 iColor;
layout(location = 7) in float iEmissive;
uniform mat4 uViewProjection;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform float uFogDensity;
out vec4 vColor;
void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  // Models are rotation times scale: dividing by the squared column lengths is the inverse transpose.
  vec3 scale2 = vec3(dot(iModel[0].xyz, iModel[0].xyz), dot(iModel[1].xyz, iModel[1].xyz), dot(iModel[2].xyz, iModel[2].xyz));
  vec3 n = normalize(mat3(iModel) * (aNormal / max(scale2, vec3(1e-8))));
  float diffuse = max(dot(n, -uLightDirection), 0.0);
  vec3 lit = iColor.rgb * (uAmbient + uLightColor * diffuse);
  vec3 color = mix(lit, iColor.rgb, clamp(iEmissive, 0.0, 1.0));
  float d = distance(world.xyz, uCameraPosition) * uFogDensity;
  vColor = vec4(mix(uFogColor, color, exp(-d * d)), iColor.a);
  gl_Position = uViewProjection * world;
}
)";

// The colour arrives lit and fogged, so it is passed straight through with the instance's alpha.
const std::string_view kMeshFragment = R"(
in vec4 vColor;
out vec4 oColor;
void main() {
  oColor = vColor;
}
)";

// The fog factor is the share of the own colour that remains. With density 0.012 at 50 units, d is
// 0.6 and the factor about 0.70; density 0 gives 1 and leaves the colour alone.
const std::string_view kBatchVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform float uFogDensity;
out vec2 vUv;
out vec4 vColor;
out float vFog;
void main() {
  vUv = aUv;
  vColor = aColor;
  float d = distance(aPosition, uCameraPosition) * uFogDensity;
  vFog = exp(-d * d);
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Nearly clear texels, below about one step of an 8-bit channel, are discarded and so write
// neither colour nor depth. Fog changes the colour but leaves alpha as it was.
const std::string_view kBatchFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vFog;
uniform sampler2D uTexture;
uniform vec3 uFogColor;
out vec4 oColor;
void main() {
  vec4 color = texture(uTexture, vUv) * vColor;
  if (color.a < 0.004) discard;
  oColor = vec4(mix(uFogColor, color.rgb, vFog), color.a);
}
)";

}  // namespace shaders
}  // namespace eng::render
