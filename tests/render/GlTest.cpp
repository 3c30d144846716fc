// Tests that need a real GL context: run under Xvfb (see CMakeLists.txt), skipped without a display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <epoxy/gl.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include "engine/render/Camera.h"
#include "engine/render/Figure.h"
#include "engine/render/GlDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shaders.h"
#include "engine/render/Shapes.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Window.h"
#include "tests/engine/EngineFixture.h"

namespace eng::render {
namespace {

// Opens a hidden window for each test, which brings the GL context the renderer needs. The window
// is a member of the derived class, so it is destroyed before the engine in the base fixture.
class GlTest : public test::EngineTest {
protected:
  void SetUp() override {
    // A skip inside SetUp also keeps the test body from running, so the tests can use the window
    // without checking it for null.
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    std::string error;
    window = Window::Create({.width = 180, .height = 320, .hidden = true}, error);
    if (!window) GTEST_SKIP() << error;
  }
  std::unique_ptr<Window> window;
};

// Keeps the order of the pause calls as well as their number, so a repeated call shows up as an
// extra entry.
struct PauseProbe : Behaviour {
  std::vector<bool> calls;
  void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

TEST_F(GlTest, ShadersBuildInBothDialects) {
  std::string error;
  const GLuint program = BuildProgram(shaders::kMeshVertex, shaders::kMeshFragment, error);
  EXPECT_NE(program, 0u) << error;
  glDeleteProgram(program);
  // The desktop program has been checked by now, so a driver without this extension skips just the
  // ES half.
  if (!epoxy_has_gl_extension("GL_ARB_ES3_compatibility")) GTEST_SKIP() << "no ES 3.0 shaders on this driver";
  for (auto [kind, body] : {std::pair{GL_VERTEX_SHADER, shaders::kMeshVertex},
                            {GL_FRAGMENT_SHADER, shaders::kMeshFragment},
                            {GL_VERTEX_SHADER, shaders::kBatchVertex},
                            {GL_FRAGMENT_SHADER, shaders::kBatchFragment}}) {
    const std::string source = ShaderSource(body, ShaderDialect::Es30);
    const GLuint shader = glCreateShader(kind);
    // The pointer borrows from source, which therefore has to stay alive until glShaderSource has
    // copied the text.
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    // Zero-filled, so the message is a valid empty string even when the driver writes no log.
    char log[512] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    EXPECT_TRUE(ok) << log;
    glDeleteShader(shader);
  }
}

TEST_F(GlTest, ScreenshotShowsTheSceneInFrontOfTheCamera) {
  Renderer& renderer = engine.Module<Renderer>();
  std::string error;
  ASSERT_TRUE(renderer.Init({}, error)) << error;
  GameObject* cam = Make("cam");
  cam->AddComponent<Camera>()->backgroundColor = {0, 0, 1, 1};
  // The camera sits at z = -5 and looks along +z. The box at the origin is 5 units away and the
  // sphere at z = -2 is nearer, off to the right.
  cam->transform().setPosition({0, 0, -5});
  MakeBox(nullptr, glm::vec3(1.5f), {1, 0, 0, 1})->emissive = 1.0f;
  MakeShape(nullptr, {.shape = Shape::Sphere,
                      .size = glm::vec3(0.5f),
                      .color = {0, 1, 0, 1},
                      .position = {0.7f, 0, -2},
                      .emissive = 1});
  Make("doll")->AddComponent<Figure>()->look = FigureLook::Doll;  // exercises labels, shadows and blending
  Make("label")->AddComponent<TextMesh>()->text = "$120";

  const std::string path = ::testing::TempDir() + "/shot.png";
  ASSERT_TRUE(renderer.Screenshot(path, {180, 320}, error)) << error;
  int w = 0, h = 0, n = 0;
  // The 4 forces four channels whatever the file holds, and the lookup below relies on that with
  // its step of 4 bytes per pixel. n receives the file's own channel count and is not used.
  unsigned char* px = stbi_load(path.c_str(), &w, &h, &n, 4);
  ASSERT_NE(px, nullptr);
  ASSERT_EQ(w, 180);
  auto at = [&](int x, int y) { return px + (static_cast<size_t>(y) * w + x) * 4; };  // y from the top
  // Box, sphere and background are pure red, green and blue, so one or two channels are enough to
  // tell which of them a pixel shows.
  EXPECT_GT(at(90, 160 + 40)[0], 200) << "the red box fills the middle";
  EXPECT_GT(at(2, 2)[2], 200) << "the clear colour shows in the corner";
  EXPECT_LT(at(2, 2)[0], 30);
  bool rightIsGreen = false;  // +x must land on the right of the picture
  // Scans the right part of the middle row for one clearly green pixel. A mirrored picture would
  // put the sphere on the left and leave the flag false.
  for (int x = 100; x < 180; ++x) rightIsGreen |= at(x, 160)[1] > 200 && at(x, 160)[0] < 60;
  EXPECT_TRUE(rightIsGreen);
  stbi_image_free(px);
  EXPECT_GT(renderer.stats().drawCalls, 2);

  // A folder that does not exist must give false and an error with the path in it, not a success
  // without a file.
  EXPECT_FALSE(renderer.Screenshot("/nonexistent-dir/shot.png", {180, 320}, error));
  EXPECT_NE(error.find("/nonexistent-dir"), std::string::npos);
}

TEST_F(GlTest, HidingTheWindowPausesAndShowingResumesOnce) {
  auto* probe = Make("probe")->AddComponent<PauseProbe>();
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = SDL_GetWindowID(window->handle());
  // Minimising and hiding both mean pause, restoring and showing both mean resume. The window has
  // to remember its state: four events may produce just one pause and one resume.
  for (Uint8 what :
       {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SHOWN}) {
    e.window.event = what;
    window->HandleEvent(e);
  }
  EXPECT_EQ(probe->calls, (std::vector<bool>{true, false}));
  EXPECT_FALSE(window->paused());
}

TEST_F(GlTest, AttachedRendererDrawsEachFrameAndLetsGoWhenTheWindowCloses) {
  Renderer& renderer = engine.Module<Renderer>();
  std::string error;
  ASSERT_TRUE(renderer.Init({}, error)) << error;
  renderer.AttachTo(*window);
  MakeBox(nullptr, glm::vec3(1), palette::kPink);
  Step();
  EXPECT_GE(renderer.stats().drawCalls, 1);
  // The renderer belongs to the engine and outlives the window. Closing the window must therefore
  // uninitialise it and clear the render hook, or the next Step would issue GL calls without a
  // context.
  window.reset();
  EXPECT_FALSE(renderer.initialized());
  EXPECT_FALSE(engine.loop.hooks.render);
  Step();  // no window, no drawing, no crash
}

}  // namespace
}  // namespace eng::render
