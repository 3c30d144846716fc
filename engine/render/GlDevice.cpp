/*
 * Owns the GL programs, buffers and textures, and draws a RenderList in a fixed sequence of
 * passes. Init creates the permanent resources, while sprite textures are made on first use and
 * cached. Draw clears the target, then draws opaque meshes, blended meshes, shadows, world
 * triangles and finally the overlay. The passes depend on GL state set by the ones before them, so
 * their order matters. DrawOffscreen wraps the same Draw in a temporary framebuffer and reads the
 * pixels back.
 */
#include "engine/render/GlDevice.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/GlTarget.h"
#include "engine/render/Shaders.h"

#include <SDL2/SDL.h>

namespace eng::render {
namespace {

// The 21 floats are 16 for the matrix, 4 for the colour and 1 for emissive; padding or a new field
// would change the stride and needs matching attributes.
static_assert(sizeof(MeshInstance) == 21 * sizeof(float), "instance layout is uploaded as is");
// Three floats of position, two of uv and four of colour.
static_assert(sizeof(TexturedVertex) == 9 * sizeof(float), "batch vertex layout is uploaded as is");

// Returns 0 and puts the stage name and the driver's log, cut to the buffer's size, in `error`.
// The failed shader object is deleted here, so the caller has nothing to release.
GLuint Compile(GLenum kind, const std::string& source, std::string& error) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  char log[1024] = {};
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
  glDeleteShader(shader);
  return 0;
}

GLuint Texture(int width, int height, const uint8_t* rgba, bool repeat) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // No mipmaps are uploaded, and GL's default minifying filter needs them; without this line the
  // texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  // Only u can repeat, which lets a pattern run along a strip while its edges across v stay
  // clamped.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

// Pixel makers for the built-in textures: fn(u, v) in 0..1 gives the alpha; colour is white.
template <class Fn>
std::vector<uint8_t> AlphaPixels(int size, Fn&& alpha) {
  std::vector<uint8_t> px(static_cast<size_t>(size) * size * 4, 255);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Samples at texel centres, so at size 64 the first u is 0.5 / 64, about 0.008, and the
      // pattern stays symmetric.
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size);
      const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
      // Alpha is the fourth byte of each pixel. Clamping comes before the cast because converting
      // an out-of-range float to a byte is undefined.
      px[(static_cast<size_t>(y) * size + x) * 4 + 3] =
          static_cast<uint8_t>(std::clamp(alpha(u, v), 0.0f, 1.0f) * 255.0f);
    }
  return px;
}

// Soft round shadow: full in the middle, fading to nothing at the rim.
float Blob(float u, float v) {
  // The radius is 0 at the centre and 1 where the circle touches the texture's edges. Corners
  // reach about 1.41, where smoothstep has saturated and the alpha is 0.
  const float r = 2.0f * std::hypot(u - 0.5f, v - 0.5f);
  return 1.0f - glm::smoothstep(0.35f, 1.0f, r);
}

// A chevron pointing along +u, with soft edges so it reads well when minified.
float Chevron(float u, float v) {
  // The centre line sits at u = 0.55 for v = 0.5 and falls back to 0.25 at v = 0 and v = 1, which
  // makes the point lead.
  const float tip = 0.25f + 0.5f * (1.0f - std::abs(v - 0.5f) * 2.0f) * 0.6f;  // x of the arrow's centre line
  const float d = std::abs(u - tip);
  const float body = 1.0f - glm::smoothstep(0.1f, 0.16f, d);
  // Fades the arms out over the last 0.08 of v at each side, so clamped sampling there finds
  // transparent texels.
  const float edge = 1.0f - glm::smoothstep(0.42f, 0.5f, std::abs(v - 0.5f));
  return body * edge;
}

// Describes one MeshInstance to the vertex array. The target vertex array and its instance buffer
// must both be bound first, since each glVertexAttribPointer call records the current array
// buffer.
void InstanceAttributes() {
  constexpr GLsizei stride = sizeof(MeshInstance);
  for (GLuint column = 0; column < 4; ++column) {
    glEnableVertexAttribArray(2 + column);
    // A matrix attribute takes four locations, here 2 to 5, one column each. The offsets 0, 16, 32
    // and 48 bytes require the matrix to be the first field of MeshInstance.
    glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(column * 4 * sizeof(float)));
    // A divisor of 1 advances the attribute once per instance instead of once per vertex.
    glVertexAttribDivisor(2 + column, 1);
  }
  glEnableVertexAttribArray(6);
  glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshInstance, color)));
  glVertexAttribDivisor(6, 1);
  glEnableVertexAttribArray(7);
  glVertexAttribPointer(7, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshInstance, emissive)));
  glVertexAttribDivisor(7, 1);
}

}  // namespace

// Builds both stages in the dialect of this build and links them. Each failure path deletes what
// was created before it, so a result of 0 leaves no GL objects behind.
GLuint BuildProgram(std::string_view vertexBody, std::string_view fragmentBody, std::string& error) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, ShaderSource(vertexBody, gl_target::kDialect), error);
  if (!vs) return 0;
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, ShaderSource(fragmentBody, gl_target::kDialect), error);
  if (!fs) {
    glDeleteShader(vs);
    return 0;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // An attached shader is only marked for deletion and goes away with the program, so this is
  // right whether or not the link succeeded.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok) return program;
  char log[1024] = {};
  glGetProgramInfoLog(program, sizeof log, nullptr, log);
  error = std::string("shader link: ") + log;
  glDeleteProgram(program);
  return 0;
}

// When Init fails, the unique_ptr destroys the half-built device. The destructor copes with that
// because GL ignores the name 0 in its delete calls.
std::unique_ptr<GlDevice> GlDevice::Create(const Font& font, std::string& error) {
  std::unique_ptr<GlDevice> device(new GlDevice());
  if (!device->Init(font, error)) return nullptr;
  return device;
}

bool GlDevice::Init(const Font& font, std::string& error) {
  meshProgram_ = BuildProgram(shaders::kMeshVertex, shaders::kMeshFragment, error);
  batchProgram_ = BuildProgram(shaders::kBatchVertex, shaders::kBatchFragment, error);
  // Both programs are attempted before this test, so if both fail, `error` holds the batch
  // program's message.
  if (!meshProgram_ || !batchProgram_) return false;
  // The lookups must follow the field order of Uniforms. A name the linker dropped gives -1, which
  // glUniform calls silently ignore.
  for (auto [program, u] : {std::pair{meshProgram_, &meshUniforms_}, std::pair{batchProgram_, &batchUniforms_}})
    *u = {glGetUniformLocation(program, "uViewProjection"), glGetUniformLocation(program, "uCameraPosition"),
          glGetUniformLocation(program, "uFogColor"), glGetUniformLocation(program, "uFogDensity")};
  lightDirection_ = glGetUniformLocation(meshProgram_, "uLightDirection");
  lightColor_ = glGetUniformLocation(meshProgram_, "uLightColor");
  ambient_ = glGetUniformLocation(meshProgram_, "uAmbient");
  texture_ = glGetUniformLocation(batchProgram_, "uTexture");

  for (size_t i = 0; i < shapes_.size(); ++i) {
    // The loop index doubles as the Shape value, and DrawInstances indexes shapes_ the same way,
    // so the enumerators must run from 0 without gaps.
    const MeshData mesh = BuildMesh(static_cast<Shape>(i));
    ShapeBuffers& s = shapes_[i];
    glGenVertexArrays(1, &s.vao);
    glBindVertexArray(s.vao);
    glGenBuffers(1, &s.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, s.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)), mesh.vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glGenBuffers(1, &s.indices);
    // The element buffer binding is stored in the vertex array, so drawing later needs only the
    // vertex array bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    s.indexCount = static_cast<GLsizei>(mesh.indices.size());
    glGenBuffers(1, &s.instances);
    // The instance buffer gets no storage yet; DrawInstances fills it. It has to be bound here so
    // that the instance attributes refer to it and not to the vertices.
    glBindBuffer(GL_ARRAY_BUFFER, s.instances);
    InstanceAttributes();
  }
  glGenVertexArrays(1, &batchVao_);
  glBindVertexArray(batchVao_);
  glGenBuffers(1, &batchBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, batchBuffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(TexturedVertex),
                        reinterpret_cast<void*>(offsetof(TexturedVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(TexturedVertex),
                        reinterpret_cast<void*>(offsetof(TexturedVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(TexturedVertex),
                        reinterpret_cast<void*>(offsetof(TexturedVertex, color)));
  // Unbinding keeps later element buffer or attribute calls from altering the batch vertex array.
  glBindVertexArray(0);

  const uint8_t white[4] = {255, 255, 255, 255};
  // The slots follow the numeric values of TextureKind, because TextureFor uses the kind as an
  // index. Reordering either side means changing the other.
  builtin_[0] = Texture(1, 1, white, false);
  std::vector<uint8_t> atlas(static_cast<size_t>(Font::kAtlasSize) * Font::kAtlasSize * 4, 255);
  // Spreads the font's single coverage byte into the alpha of white pixels. With an empty font
  // atlas the loop does nothing and the texture stays opaque white.
  for (size_t i = 0; i < font.atlas().size(); ++i) atlas[i * 4 + 3] = font.atlas()[i];
  builtin_[1] = Texture(Font::kAtlasSize, Font::kAtlasSize, atlas.data(), false);
  builtin_[2] = Texture(64, 64, AlphaPixels(64, Blob).data(), false);
  // The arrows are the one built-in that repeats, since ribbon u coordinates run past 1 and shift
  // with time.
  builtin_[3] = Texture(64, 64, AlphaPixels(64, Chevron).data(), true);
  if (glGetError() == GL_NO_ERROR) return true;
  error = "GL error while creating render resources";
  return false;
}

GlDevice::~GlDevice() {
  if (!SDL_GL_GetCurrentContext()) return;  // the context went first and took every object with it
  for (ShapeBuffers& s : shapes_) {
    const GLuint buffers[] = {s.vertices, s.indices, s.instances};
    glDeleteBuffers(3, buffers);
    glDeleteVertexArrays(1, &s.vao);
  }
  glDeleteBuffers(1, &batchBuffer_);
  glDeleteVertexArrays(1, &batchVao_);
  glDeleteTextures(static_cast<GLsizei>(builtin_.size()), builtin_.data());
  for (auto& [key, entry] : sprites_) glDeleteTextures(1, &entry.texture);
  glDeleteProgram(meshProgram_);
  glDeleteProgram(batchProgram_);
}

// Returns the texture for a reference, uploading a sprite when it is new or its version has
// changed. Sprites are cached by address, with a weak pointer to tell whether the address still
// means the same object. A reference of kind Sprite must hold a sprite, because it is dereferenced
// below.
GLuint GlDevice::TextureFor(const TextureRef& ref) {
  if (ref.kind != TextureKind::Sprite) return builtin_[static_cast<size_t>(ref.kind)];
  const ui::Sprite* key = ref.sprite.get();
  SpriteTexture& entry = sprites_[key];
  if (entry.sprite.lock() != ref.sprite) {  // new, or an old sprite's address reused
    if (entry.texture) glDeleteTextures(1, &entry.texture);
    // Clearing the texture name forces the upload below, even if the new sprite's version equals
    // the stored one.
    entry = {ref.sprite, 0, 0};
  }
  if (!entry.texture || entry.version != ref.sprite->version()) {
    if (entry.texture) glDeleteTextures(1, &entry.texture);
    // A changed sprite gets a fresh texture instead of an update in place, so its pixel size may
    // change along with its contents.
    entry.texture = Texture(ref.sprite->pixelWidth(), ref.sprite->pixelHeight(), ref.sprite->pixels().data(), false);
    entry.version = ref.sprite->version();
  }
  return entry.texture;
}

// The cache holds weak pointers and so never keeps a sprite alive; this releases the textures of
// sprites that have since been destroyed. Draw runs it once per frame, before any batch asks for a
// texture.
void GlDevice::ForgetDeadSprites() {
  std::erase_if(sprites_, [](auto& item) {
    if (!item.second.sprite.expired()) return false;
    glDeleteTextures(1, &item.second.texture);
    return true;
  });
}

void GlDevice::SetSceneUniforms(GLuint program, const Uniforms& u, const glm::mat4& viewProjection,
                                const RenderList& list, bool fog) {
  // glUniform calls write to the program in use, so this must precede them. It also leaves the
  // program current for the draws and extra uniforms that follow.
  glUseProgram(program);
  glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(u.cameraPosition, 1, glm::value_ptr(list.view.position));
  glUniform3fv(u.fogColor, 1, glm::value_ptr(list.light.fogColor));
  // A density of 0 stands for no fog, which spares the overlay a shader of its own.
  glUniform1f(u.fogDensity, fog ? list.light.fogDensity : 0.0f);
}

void GlDevice::DrawMeshes(const std::array<std::vector<MeshInstance>, static_cast<size_t>(Shape::Count)>& buckets,
                          FrameStats& stats) {
  // Buckets are indexed by shape but drawn in kOpaqueOrder, for the blended list as well as the
  // opaque one.
  for (Shape shape : RenderList::kOpaqueOrder) DrawInstances(shape, buckets[static_cast<size_t>(shape)], stats);
}

void GlDevice::DrawInstances(Shape shape, const std::vector<MeshInstance>& instances, FrameStats& stats) {
  if (instances.empty()) return;
  const ShapeBuffers& s = shapes_[static_cast<size_t>(shape)];
  glBindVertexArray(s.vao);
  glBindBuffer(GL_ARRAY_BUFFER, s.instances);
  // Specifying the whole store anew lets the driver hand out fresh memory while earlier draws may
  // still be reading the old contents. That matters because one shape can be drawn in both mesh
  // passes of a frame.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance)), instances.data(),
               GL_STREAM_DRAW);
  glDrawElementsInstanced(GL_TRIANGLES, s.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(instances.size()));
  stats.drawCalls += 1;
  stats.instances += static_cast<int>(instances.size());
}

// Expects the batch program, batchVao_ and batchBuffer_ to be bound already. The upload goes to
// whatever array buffer is bound, and Draw binds them once for all batches.
void GlDevice::DrawBatch(const TriangleBatch& batch, FrameStats& stats) {
  if (batch.vertices.empty()) return;
  glBindTexture(GL_TEXTURE_2D, TextureFor(batch.texture));
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(TexturedVertex)),
               batch.vertices.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.vertices.size()));
  stats.drawCalls += 1;
}

void GlDevice::Draw(const RenderList& list, glm::ivec2 pixels, const Viewport& viewport, FrameStats& stats) {
  stats.drawCalls = stats.instances = 0;
  ForgetDeadSprites();
  glViewport(0, 0, pixels.x, pixels.y);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  // Clears colour and depth over the whole target while scissoring is off, which paints the bars
  // around the viewport black.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glViewport(viewport.origin.x, viewport.origin.y, viewport.size.x, viewport.size.y);
  // glClear ignores the viewport, so the scissor is what confines the coloured clear below to the
  // game's area.
  glEnable(GL_SCISSOR_TEST);
  glScissor(viewport.origin.x, viewport.origin.y, viewport.size.x, viewport.size.y);
  const glm::vec4 clear = list.view.clearColor;
  glClearColor(clear.r, clear.g, clear.b, clear.a);
  glClear(GL_COLOR_BUFFER_BIT);
  const glm::mat4 viewProjection = list.view.projection * list.view.view;

  // Opaque shapes, front faces only. The view is left-handed, so outward faces wind clockwise on screen.
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);
  // This makes the mesh program current, so the three light uniforms below must come after it.
  SetSceneUniforms(meshProgram_, meshUniforms_, viewProjection, list, true);
  glUniform3fv(lightDirection_, 1, glm::value_ptr(list.light.direction));
  glUniform3fv(lightColor_, 1, glm::value_ptr(list.light.color));
  glUniform3fv(ambient_, 1, glm::value_ptr(list.light.ambient));
  DrawMeshes(list.opaque, stats);

  // Everything after this blends and leaves the depth buffer as the opaque pass left it.
  glEnable(GL_BLEND);
  // Drawing alpha 0.5 over an opaque pixel gives 0.5 * 1 + 1 * 0.5 = 1. With the source alpha
  // factor in the alpha channel too, it would drop to 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // frames stay opaque
  glDepthMask(GL_FALSE);
  DrawMeshes(list.blended, stats);

  // Batches are flat triangles that can face either way, so culling would make some of them
  // vanish.
  glDisable(GL_CULL_FACE);
  SetSceneUniforms(batchProgram_, batchUniforms_, viewProjection, list, true);
  glUniform1i(texture_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(batchVao_);
  glBindBuffer(GL_ARRAY_BUFFER, batchBuffer_);
  // Nothing here writes depth, so order alone decides what covers what among these batches:
  // shadows first, then the world batches in list order.
  DrawBatch(list.shadows, stats);
  for (const TriangleBatch& batch : list.world) DrawBatch(batch, stats);

  // The UI on top, in pixels of the game's screen.
  glDisable(GL_DEPTH_TEST);
  // One unit is one pixel, with the origin at the bottom left. For an 800 x 600 viewport, (0, 0)
  // maps to (-1, -1) and (800, 600) to (1, 1).
  SetSceneUniforms(
      batchProgram_, batchUniforms_,
      glm::ortho(0.0f, static_cast<float>(viewport.size.x), 0.0f, static_cast<float>(viewport.size.y), -1.0f, 1.0f),
      list, false);
  for (const TriangleBatch& batch : list.overlay) DrawBatch(batch, stats);
  // The depth mask and the scissor both affect glClear. Left as they were, the next frame would
  // keep stale depth and clear only the viewport.
  glDepthMask(GL_TRUE);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, pixels.x, pixels.y);  // overlays drawn after the frame (the testers' window) use the whole window
  glBindVertexArray(0);
}

// Renders through temporary renderbuffers that are released on success and failure alike. If the
// framebuffer is incomplete, `rgba` and `stats` stay untouched and `error` is set. Framebuffer 0
// is bound afterwards, whichever one was bound before.
bool GlDevice::DrawOffscreen(const RenderList& list, glm::ivec2 pixels, const Viewport& viewport, FrameStats& stats,
                             std::vector<uint8_t>& rgba, std::string& error) {
  GLuint framebuffer = 0, buffers[2] = {};
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glGenRenderbuffers(2, buffers);
  glBindRenderbuffer(GL_RENDERBUFFER, buffers[0]);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, pixels.x, pixels.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers[0]);
  glBindRenderbuffer(GL_RENDERBUFFER, buffers[1]);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, pixels.x, pixels.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffers[1]);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (complete) {
    Draw(list, pixels, viewport, stats);
    // Four bytes per pixel over the whole target, bars included: 640 x 480 needs 1,228,800 bytes.
    rgba.resize(static_cast<size_t>(pixels.x) * static_cast<size_t>(pixels.y) * 4);
    // Asks for rows without padding, which is what the size above assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, pixels.x, pixels.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  } else {
    error = "offscreen framebuffer of " + std::to_string(pixels.x) + "x" + std::to_string(pixels.y) + " is not usable";
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteRenderbuffers(2, buffers);
  glDeleteFramebuffers(1, &framebuffer);
  return complete;
}

}  // namespace eng::render
