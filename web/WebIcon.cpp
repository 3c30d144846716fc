// crowd-isles-web-icon OUT-DIR SIZE...: the web app's icons, drawn by the game's own interface art: the theme's
// coin on a rounded panel of its button colour, one icon-SIZE.png per size. Run under node when the page builds.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/Png.h"
#include "ui/SpriteArt.h"
#include "ui/UITheme.h"

namespace {

constexpr float kCoinShare = 0.62f;  // of the icon's side

// `sprite`'s pixel nearest to (u, v) in 0..1, rows bottom-up like the sprite's.
glm::vec4 Sample(const eng::ui::Sprite& sprite, float u, float v) {
  const int x = std::clamp(static_cast<int>(u * sprite.pixelWidth()), 0, sprite.pixelWidth() - 1);
  const int y = std::clamp(static_cast<int>(v * sprite.pixelHeight()), 0, sprite.pixelHeight() - 1);
  const uint8_t* p = &sprite.pixels()[(static_cast<size_t>(y) * sprite.pixelWidth() + x) * 4];
  return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

std::vector<uint8_t> DrawIcon(int size) {
  const GGame::UITheme theme;
  // Art is drawn at half a pixel per unit: twice the side in units gives `size` pixels.
  const auto panel = GGame::MakeSprite("panel_rounded", glm::vec2(2.0f * size));
  const auto coin = GGame::MakeSprite("icon_cash", glm::vec2(2.0f * kCoinShare * size));
  std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4);
  const float margin = (1.0f - kCoinShare) / 2.0f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float u = (x + 0.5f) / size, v = (y + 0.5f) / size;
      glm::vec4 colour = theme.colors.button * Sample(*panel, u, v);
      if (u > margin && u < 1 - margin && v > margin && v < 1 - margin) {
        const glm::vec4 top = Sample(*coin, (u - margin) / kCoinShare, (v - margin) / kCoinShare);
        colour = glm::vec4(glm::mix(glm::vec3(colour), glm::vec3(top), top.a), std::max(colour.a, top.a));
      }
      for (int c = 0; c < 4; ++c)
        rgba[(static_cast<size_t>(y) * size + x) * 4 + c] =
            static_cast<uint8_t>(std::clamp(colour[c], 0.0f, 1.0f) * 255.0f + 0.5f);
    }
  return rgba;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: crowd-isles-web-icon OUT-DIR SIZE...\n");
    return 2;
  }
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 16 || size > 1024) {
      std::fprintf(stderr, "icon size %s is not between 16 and 1024\n", argv[i]);
      return 2;
    }
    const std::string path = std::string(argv[1]) + "/icon-" + argv[i] + ".png";
    std::string error;
    if (!eng::render::WritePng(path, size, size, DrawIcon(size), error)) {
      std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
      return 1;
    }
  }
  return 0;
}
