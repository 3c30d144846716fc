#pragma once
// GlDevice: the GL objects behind the Renderer (programs, shape buffers, textures) and the passes that draw a
// RenderList. Internal to engine/render; needs a current GL 3.3 core (or ES 3.0) context for its whole life.
#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/RenderList.h"
#include "engine/render/Renderer.h"

namespace eng::render {

/// Compiles and links a program; 0 with `error` set on failure.
GLuint BuildProgram(std::string_view vertexBody, std::string_view fragmentBody, std::string& error);

class GlDevice {
public:
  /// Creates every GL resource; null with `error` set when a shader does not build.
  static std::unique_ptr<GlDevice> Create(const Font& font, std::string& error);
  ~GlDevice();
  GlDevice(const GlDevice&) = delete;

  /// Draws the list into the bound framebuffer of `pixels`, inside `viewport` (the rest is cleared to black bars).
  void Draw(const RenderList& list, glm::ivec2 pixels, const Viewport& viewport, FrameStats& stats);
  /// Draws the list into an offscreen framebuffer and reads it back (RGBA8, rows bottom-up).
  bool DrawOffscreen(const RenderList& list, glm::ivec2 pixels, const Viewport& viewport, FrameStats& stats,
                     std::vector<uint8_t>& rgba, std::string& error);

private:
  struct ShapeBuffers {
    GLuint vao = 0, vertices = 0, indices = 0, instances = 0;
    GLsizei indexCount = 0;
  };
  struct SpriteTexture {
    std::weak_ptr<ui::Sprite> sprite;
    uint64_t version = 0;
    GLuint texture = 0;
  };
  struct Uniforms {
    GLint viewProjection, cameraPosition, fogColor, fogDensity;
  };

  GlDevice() = default;
  bool Init(const Font& font, std::string& error);
  void DrawMeshes(const std::array<std::vector<MeshInstance>, static_cast<size_t>(Shape::Count)>& buckets,
                  FrameStats& stats);
  void DrawInstances(Shape shape, const std::vector<MeshInstance>& instances, FrameStats& stats);
  void DrawBatch(const TriangleBatch& batch, FrameStats& stats);
  void SetSceneUniforms(GLuint program, const Uniforms& u, const glm::mat4& viewProjection, const RenderList& list,
                        bool fog);
  GLuint TextureFor(const TextureRef& ref);
  void ForgetDeadSprites();

  GLuint meshProgram_ = 0, batchProgram_ = 0;
  Uniforms meshUniforms_{}, batchUniforms_{};
  GLint lightDirection_ = -1, lightColor_ = -1, ambient_ = -1, texture_ = -1;
  std::array<ShapeBuffers, static_cast<size_t>(Shape::Count)> shapes_{};
  GLuint batchVao_ = 0, batchBuffer_ = 0;
  std::array<GLuint, 4> builtin_{};  // White, Font, Blob, Arrows
  std::unordered_map<const ui::Sprite*, SpriteTexture> sprites_;
};

}  // namespace eng::render
