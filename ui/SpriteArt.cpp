#include "ui/SpriteArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace GGame {

namespace {
// Pixels per canvas unit of the drawn pictures, and the largest side drawn.
constexpr float kPixelsPerUnit = 0.5f;
constexpr int kMaxPixels = 512;
constexpr float kPi = 3.14159265f;
constexpr float kUnsizedSide = 256.0f;  ///< canvas units drawn for an element whose size comes from its anchors

/// Coverage of a shape at a point in unit space (x, y in -1..1 across the sprite), given the pixel size there.
using Shape = std::function<float(glm::vec2 p, float pixel)>;
/// Colour (premultiplied coverage in alpha) at a point; for pictures with more than one colour.
using Painter = std::function<glm::vec4(glm::vec2 p, float pixel)>;

float Edge(float distance, float pixel) { return std::clamp(0.5f - distance / pixel, 0.0f, 1.0f); }

float RoundedBox(glm::vec2 p, glm::vec2 half, float radius) {
    const glm::vec2 q = glm::abs(p) - half + glm::vec2(radius);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - a - ab * t);
}

glm::vec4 Over(glm::vec4 below, glm::vec4 above) {
    const float a = above.a + below.a * (1 - above.a);
    if (a <= 0) return glm::vec4(0.0f);
    return {(glm::vec3(above) * above.a + glm::vec3(below) * below.a * (1 - above.a)) / a, a};
}

eng::ui::SpritePtr Paint(const std::string& name, glm::vec2 size, const Painter& painter) {
    const float scale = std::min(kPixelsPerUnit, kMaxPixels / std::max(size.x, size.y));
    const int w = std::max(8, static_cast<int>(size.x * scale));
    const int h = std::max(8, static_cast<int>(size.y * scale));
    auto sprite = eng::ui::Sprite::CreateProcedural(name, w, h);
    sprite->size = size;
    // Unit space keeps circles round: the shorter side spans -1..1.
    const float unit = 2.0f / std::min(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const glm::vec2 p{(x + 0.5f - w * 0.5f) * unit, (y + 0.5f - h * 0.5f) * unit};
            const glm::vec4 c = glm::clamp(painter(p, unit), 0.0f, 1.0f);
            sprite->SetPixel(x, y, glm::u8vec4(glm::round(c * 255.0f)));
        }
    sprite->MarkDirty();
    return sprite;
}

Painter Mask(Shape shape) {
    return [shape](glm::vec2 p, float pixel) { return glm::vec4(1, 1, 1, shape(p, pixel)); };
}

/// The half extent of the sprite in unit space for its aspect.
glm::vec2 HalfOf(glm::vec2 size) {
    return size.x >= size.y ? glm::vec2(size.x / size.y, 1.0f) : glm::vec2(1.0f, size.y / size.x);
}

// Corner radius of panels, canvas units.
constexpr float kPanelRadius = 44.0f;

Shape Panel(glm::vec2 size) {
    const glm::vec2 half = HalfOf(size);
    const float radius = std::min(1.0f, kPanelRadius * 2.0f / std::min(size.x, size.y));
    return [half, radius](glm::vec2 p, float px) { return Edge(RoundedBox(p, half, radius), px); };
}

Shape Pill(glm::vec2 size) {
    const glm::vec2 half = HalfOf(size);
    return [half](glm::vec2 p, float px) { return Edge(RoundedBox(p, half, std::min(half.x, half.y)), px); };
}

float Disc(glm::vec2 p, float r, float px) { return Edge(glm::length(p) - r, px); }

float Gear(glm::vec2 p, float px) {
    const float angle = std::atan2(p.y, p.x);
    const float teeth = std::cos(angle * 8.0f) > 0.2f ? 0.78f : 0.6f;
    const float body = Edge(glm::length(p) - teeth, px);
    return body * (1.0f - Disc(p, 0.26f, px));
}

float Reset(glm::vec2 p, float px) {
    const float r = glm::length(p);
    const float angle = std::atan2(p.y, p.x);
    const bool gap = angle > 0.15f && angle < 0.95f;
    const float ring = gap ? 0.0f : Edge(std::abs(r - 0.55f) - 0.11f, px);
    // Arrow head at the upper end of the ring, pointing along the turn.
    const glm::vec2 tip{0.55f * std::cos(0.95f), 0.55f * std::sin(0.95f)};
    const float head = Edge(std::min(Segment(p, tip + glm::vec2(-0.32f, 0.02f), tip), Segment(p, tip + glm::vec2(0.05f, -0.32f), tip)) - 0.1f, px);
    return std::max(ring, head);
}

float Close(glm::vec2 p, float px) {
    const float d = std::min(Segment(p, {-0.5f, -0.5f}, {0.5f, 0.5f}), Segment(p, {-0.5f, 0.5f}, {0.5f, -0.5f}));
    return Edge(d - 0.12f, px);
}

float Check(glm::vec2 p, float px) {
    const float d = std::min(Segment(p, {-0.55f, 0.0f}, {-0.15f, -0.4f}), Segment(p, {-0.15f, -0.4f}, {0.6f, 0.45f}));
    return Edge(d - 0.13f, px);
}

float Lock(glm::vec2 p, float px) {
    const float body = Edge(RoundedBox(p - glm::vec2(0, -0.25f), {0.55f, 0.42f}, 0.1f), px);
    const float shackle = p.y > -0.1f ? Edge(std::abs(glm::length(p - glm::vec2(0, 0.2f)) - 0.33f) - 0.09f, px) : 0.0f;
    return std::max(body, shackle);
}

float Star(glm::vec2 p, float px) {
    const float angle = std::atan2(p.x, p.y);
    const float sector = std::fmod(angle + 2 * kPi + kPi / 5, 2 * kPi / 5) - kPi / 5;
    const float radius = 0.38f + 0.42f * std::pow(std::abs(std::cos(sector * 2.5f)), 6.0f);
    return Edge(glm::length(p) - radius, px);
}

/// A coin: a disc with a darker ring inside.
glm::vec4 Coin(glm::vec2 p, float px) {
    const float ring = Edge(std::abs(glm::length(p) - 0.62f) - 0.07f, px);
    const glm::vec4 disc{1, 1, 1, Disc(p, 0.9f, px)};
    return Over(disc, glm::vec4(0.78f, 0.6f, 0.15f, ring * disc.a));
}

/// A gem: a rhombus with a lighter upper facet.
glm::vec4 Gem(glm::vec2 p, float px) {
    const float body = Edge(std::abs(p.x) / 0.7f + std::abs(p.y) / 0.9f - 1.0f, px);
    const float facet = p.y > 0.2f ? 0.35f : 0.0f;
    return Over(glm::vec4(0.75f, 0.75f, 0.85f, body), glm::vec4(1, 1, 1, facet * body));
}

/// A pearl: a disc with a small highlight.
glm::vec4 Pearl(glm::vec2 p, float px) {
    const glm::vec4 disc{0.88f, 0.88f, 0.92f, Disc(p, 0.8f, px)};
    return Over(disc, glm::vec4(1, 1, 1, Disc(p - glm::vec2(-0.3f, 0.3f), 0.2f, px) * disc.a));
}

Painter Switch(glm::vec2 size, bool on, const SwitchColors& colors) {
    const glm::vec2 half = HalfOf(size);
    return [half, on, colors](glm::vec2 p, float px) {
        const float track = Edge(RoundedBox(p, half, std::min(half.x, half.y)), px);
        const glm::vec4 back = on ? colors.on : colors.off;
        const float knobX = (on ? 1.0f : -1.0f) * (half.x - 1.0f);
        const float knob = Disc(p - glm::vec2(knobX, 0), 0.8f, px);
        return Over(glm::vec4(glm::vec3(back), track * back.a), glm::vec4(1, 1, 1, knob));
    };
}

Painter Icon(float (*shape)(glm::vec2, float)) {
    return Mask([shape](glm::vec2 p, float px) { return shape(p, px); });
}
}  // namespace

eng::ui::SpritePtr MakeSprite(const std::string& name, glm::vec2 requested, const SwitchColors& switches) {
    if (name.empty()) return nullptr;
    // A stretched element has no size of its own yet; draw it square at a resolution that stays sharp.
    const glm::vec2 size = requested.x >= 1.0f && requested.y >= 1.0f ? requested : glm::vec2(kUnsizedSide);
    const std::map<std::string, std::function<Painter()>> art = {
        {"panel_rounded", [&] { return Mask(Panel(size)); }},
        {"pill_rounded", [&] { return Mask(Pill(size)); }},
        {"button_round", [&] { return Mask(Pill(size)); }},  // a disc on a square, a pill on a wider button
        {"icon_gear", [] { return Icon(Gear); }},
        {"icon_reset", [] { return Icon(Reset); }},
        {"icon_close", [] { return Icon(Close); }},
        {"icon_check", [] { return Icon(Check); }},
        {"icon_lock", [] { return Icon(Lock); }},
        {"icon_star", [] { return Icon(Star); }},
        {"icon_cash", [] { return Painter(Coin); }},
        {"icon_gem", [] { return Painter(Gem); }},
        {"icon_pearl", [] { return Painter(Pearl); }},
        {"switch_on", [&] { return Switch(size, true, switches); }},
        {"switch_off", [&] { return Switch(size, false, switches); }},
    };
    const auto found = art.find(name);
    if (found == art.end()) return std::make_shared<eng::ui::Sprite>(name, requested);
    auto sprite = Paint(name, size, found->second());
    sprite->size = requested;
    return sprite;
}

std::vector<eng::ui::SpritePtr> MakeSprites(std::span<const std::string> names, glm::vec2 size) {
    std::vector<eng::ui::SpritePtr> sprites;
    for (const std::string& name : names) sprites.push_back(MakeSprite(name, size));
    return sprites;
}

}  // namespace GGame
