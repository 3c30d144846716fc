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
  // Drawn when first shown: a headless run never makes these pixels.
  sprite->PaintLater([w, h, painter](std::vector<uint8_t>& pixels) {
    // Unit space keeps circles round: the shorter side spans -1..1.
    const float unit = 2.0f / std::min(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const glm::vec2 p{(x + 0.5f - w * 0.5f) * unit, (y + 0.5f - h * 0.5f) * unit};
        const glm::u8vec4 c(glm::round(glm::clamp(painter(p, unit), 0.0f, 1.0f) * 255.0f));
        const size_t at = (static_cast<size_t>(y) * w + x) * 4;
        for (int i = 0; i < 4; ++i) pixels[at + i] = c[i];
      }
  });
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
  const float head = Edge(
      std::min(Segment(p, tip + glm::vec2(-0.32f, 0.02f), tip), Segment(p, tip + glm::vec2(0.05f, -0.32f), tip)) - 0.1f,
      px);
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

glm::vec4 Ink(glm::vec3 colour, float coverage) { return {colour, coverage}; }

/// A person from the front: head and shoulders.
float Person(glm::vec2 p, float px) {
  const float head = Disc(p - glm::vec2(0, 0.42f), 0.3f, px);
  const float body = Edge(RoundedBox(p - glm::vec2(0, -0.45f), {0.62f, 0.42f}, 0.36f), px);
  return std::max(head, body * (p.y < 0.05f ? 1.0f : 0.0f));
}

/// A recruiter: a person with a flag of the hiring spot beside the head.
float Recruiter(glm::vec2 p, float px) {
  const glm::vec2 q = (p - glm::vec2(-0.12f, 0)) / 0.86f;
  const float pole = Edge(Segment(p, {0.62f, -0.1f}, {0.62f, 0.9f}) - 0.05f, px);
  const float flag = Edge(RoundedBox(p - glm::vec2(0.8f, 0.72f), {0.18f, 0.14f}, 0.03f), px);
  return std::max({Person(q, px / 0.86f), pole, flag});
}

/// A guard: a shield.
float Shield(glm::vec2 p, float px) {
  const float top = Edge(RoundedBox(p - glm::vec2(0, 0.3f), {0.7f, 0.5f}, 0.12f), px);
  const float point =
      Edge(glm::length(p * glm::vec2(0.8f, 1.0f) - glm::vec2(0, -0.05f)) - 0.78f, px) * (p.y < 0.3f ? 1.0f : 0.0f);
  const float outer = std::max(top * (p.y >= -0.2f ? 1.0f : 0.0f), point);
  const float band = Edge(std::abs(p.x) - 0.1f, px) * (p.y > -0.6f && p.y < 0.7f ? 1.0f : 0.0f);
  return outer * (1.0f - 0.65f * band);
}

/// A paint drop, tinted by the image's colour.
float Drop(glm::vec2 p, float px) {
  const float round = Disc(p - glm::vec2(0, -0.25f), 0.55f, px);
  const float tip =
      p.y > -0.25f ? Edge(std::abs(p.x) - (0.55f * (0.85f - p.y) / 1.1f), px) * (p.y < 0.85f ? 1.0f : 0.0f) : 0.0f;
  return std::max(round, tip);
}

/// The shape of one car model, side on, in unit space (x -1..1, y -0.5..0.5 of a wide sprite).
struct CarModel {
  float length = 0.9f;  ///< half length of the body
  float bodyTop = 0.05f;
  glm::vec2 cabin{0.0f, 0.36f};  ///< centre x and half length of the cabin
  float cabinTop = 0.38f;
  float sign = 0.0f;  ///< height of a roof sign (taxi)
  bool open = false;  ///< a roll bar instead of a roof
};

CarModel ModelOf(const std::string& model) {
  static const std::map<std::string, CarModel> models = {
      {"roadster", {.cabin = {-0.15f, 0.3f}, .cabinTop = 0.3f}},
      {"racer", {.bodyTop = -0.02f, .cabin = {-0.05f, 0.28f}, .cabinTop = 0.22f}},
      {"pickup", {.cabin = {0.3f, 0.3f}, .cabinTop = 0.42f}},
      {"van", {.bodyTop = 0.1f, .cabin = {-0.1f, 0.7f}, .cabinTop = 0.5f}},
      {"limo", {.length = 0.95f, .cabin = {0.0f, 0.6f}, .cabinTop = 0.36f}},
      {"taxi", {.cabin = {0.0f, 0.38f}, .cabinTop = 0.4f, .sign = 0.1f}},
      {"jeep", {.bodyTop = 0.12f, .cabin = {-0.1f, 0.45f}, .cabinTop = 0.5f}},
      {"buggy", {.length = 0.75f, .cabin = {-0.05f, 0.35f}, .cabinTop = 0.45f, .open = true}},
  };
  const auto found = models.find(model);
  return found == models.end() ? CarModel{} : found->second;
}

/// A car side on: a white body (the image's colour paints it), pale windows, dark wheels.
Painter Car(const CarModel& m) {
  return [m](glm::vec2 p, float px) {
    const float body =
        Edge(RoundedBox(p - glm::vec2(0, (m.bodyTop - 0.3f) / 2), {m.length, (m.bodyTop + 0.3f) / 2}, 0.12f), px);
    const glm::vec2 cabinCentre{m.cabin.x, (m.bodyTop + m.cabinTop) / 2};
    const glm::vec2 cabinHalf{m.cabin.y, (m.cabinTop - m.bodyTop) / 2 + 0.04f};
    const float cabin =
        m.open ? Edge(std::min(Segment(p, {m.cabin.x - m.cabin.y, m.bodyTop}, {m.cabin.x - 0.1f, m.cabinTop}),
                               Segment(p, {m.cabin.x - 0.1f, m.cabinTop}, {m.cabin.x + m.cabin.y, m.cabinTop})) -
                          0.05f,
                      px)
               : Edge(RoundedBox(p - cabinCentre, cabinHalf, 0.1f), px);
    const float window =
        m.open ? 0.0f
               : Edge(RoundedBox(p - cabinCentre - glm::vec2(0, 0.02f), cabinHalf - glm::vec2(0.07f), 0.06f), px);
    const float sign =
        m.sign > 0
            ? Edge(RoundedBox(p - glm::vec2(m.cabin.x, m.cabinTop + m.sign / 2 + 0.04f), {0.1f, m.sign / 2}, 0.02f), px)
            : 0.0f;
    const float wheelX = m.length * 0.62f;
    const float wheels =
        std::max(Disc(p - glm::vec2(-wheelX, -0.3f), 0.19f, px), Disc(p - glm::vec2(wheelX, -0.3f), 0.19f, px));
    const float hubs =
        std::max(Disc(p - glm::vec2(-wheelX, -0.3f), 0.07f, px), Disc(p - glm::vec2(wheelX, -0.3f), 0.07f, px));
    glm::vec4 c = Ink(glm::vec3(1.0f), std::max({body, cabin, sign}));
    c = Over(c, Ink(glm::vec3(0.82f, 0.9f, 0.95f), window));
    c = Over(c, Ink(glm::vec3(0.12f), wheels));
    return Over(c, Ink(glm::vec3(0.7f), hubs));
  };
}

/// The colour of a control's finish ("classic", "sport", ...).
glm::vec3 FinishOf(const std::string& finish) {
  static const std::map<std::string, glm::vec3> finishes = {
      {"classic", {0.22f, 0.22f, 0.25f}}, {"sport", {0.85f, 0.16f, 0.18f}}, {"wood", {0.58f, 0.36f, 0.18f}},
      {"chrome", {0.78f, 0.8f, 0.86f}},   {"gold", {0.95f, 0.76f, 0.2f}},   {"rally", {0.16f, 0.46f, 0.9f}},
  };
  const auto found = finishes.find(finish);
  return found == finishes.end() ? glm::vec3(0.3f) : found->second;
}

Painter Wheel(glm::vec3 finish) {
  return [finish](glm::vec2 p, float px) {
    const float rim = Edge(std::abs(glm::length(p) - 0.72f) - 0.13f, px);
    const float hub = Disc(p, 0.22f, px);
    const float spokes = p.y < 0.05f
                             ? Edge(std::min({Segment(p, {0, 0}, {-0.65f, -0.15f}), Segment(p, {0, 0}, {0.65f, -0.15f}),
                                              Segment(p, {0, 0}, {0, -0.65f})}) -
                                        0.07f,
                                    px)
                             : 0.0f;
    return Over(Ink(finish, std::max({rim, spokes})), Ink(glm::vec3(0.15f), hub));
  };
}

/// A gear rail: the H of the gate in a plate.
Painter Rail(glm::vec3 finish) {
  return [finish](glm::vec2 p, float px) {
    const float plate = Edge(RoundedBox(p, {0.8f, 0.8f}, 0.2f), px);
    const float gate =
        Edge(std::min({Segment(p, {-0.4f, -0.45f}, {-0.4f, 0.45f}), Segment(p, {0.4f, -0.45f}, {0.4f, 0.45f}),
                       Segment(p, {0, -0.45f}, {0, 0.45f}), Segment(p, {-0.4f, 0}, {0.4f, 0})}) -
                 0.06f,
             px);
    return Over(Ink(finish, plate), Ink(glm::vec3(0.08f), gate));
  };
}

/// A gear stick: a knob on a stem.
Painter Stick(glm::vec3 finish) {
  return [finish](glm::vec2 p, float px) {
    const float stem = Edge(Segment(p, {0, -0.85f}, {0, 0.2f}) - 0.09f, px);
    const float boot = Edge(RoundedBox(p - glm::vec2(0, -0.78f), {0.35f, 0.12f}, 0.1f), px);
    const float knob = Disc(p - glm::vec2(0, 0.45f), 0.36f, px);
    return Over(Ink(glm::vec3(0.15f), std::max(stem, boot)), Ink(finish, knob));
  };
}

/// A pointing arrow turned `degrees` clockwise from up, with a dark rim so it reads on grass and sea alike.
Painter Arrow(float degrees) {
  const float a = glm::radians(degrees);
  return [a](glm::vec2 p, float px) {
    const glm::vec2 q{p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)};
    const float head = std::min({Segment(q, {0, 0.8f}, {-0.6f, 0.1f}), Segment(q, {0, 0.8f}, {0.6f, 0.1f}),
                                 Segment(q, {0, 0.8f}, {0, -0.75f})});
    return Over(Ink(glm::vec3(0.1f), Edge(head - 0.2f, px)), Ink({1.0f, 0.85f, 0.25f}, Edge(head - 0.12f, px)));
  };
}

/// The crossing's boat, side on: a red hull, a mast and a white sail.
glm::vec4 Boat(glm::vec2 p, float px) {
  const float hullTop = -0.25f, hullBottom = -0.7f;
  const float inset = (hullTop - p.y) / (hullTop - hullBottom) * 0.25f;  // the keel is narrower than the deck
  const float hull = p.y < hullTop && p.y > hullBottom ? Edge(std::abs(p.x) - (0.9f - inset), px) : 0.0f;
  const float mast = Edge(Segment(p, {0.05f, hullTop}, {0.05f, 0.85f}) - 0.04f, px);
  const float sail = p.x < 0.0f && p.y > -0.15f && p.y < 0.8f && -p.x < (0.8f - p.y) * 0.75f ? 1.0f : 0.0f;
  glm::vec4 c = Ink({0.85f, 0.25f, 0.25f}, hull);
  c = Over(c, Ink(glm::vec3(0.3f, 0.2f, 0.12f), mast));
  return Over(c, Ink(glm::vec3(0.97f), sail * Edge(-std::min(p.y + 0.15f, 0.8f - p.y), px)));
}

/// A band of sea with rolling crests.
Painter Waves(glm::vec2 size) {
  const glm::vec2 half = HalfOf(size);
  return [half](glm::vec2 p, float px) {
    const float crest = 0.55f + 0.12f * std::sin(p.x * 9.0f);
    const float sea = Edge(p.y - crest * half.y, px);
    const float foam = Edge(std::abs(p.y - crest * half.y + 0.05f) - 0.03f, px);
    return Over(Ink({0.2f, 0.5f, 0.85f}, sea), Ink(glm::vec3(0.9f, 0.96f, 1.0f), foam * sea));
  };
}

/// The house ad: a green island in a blue sea with a little crowd and a coin.
glm::vec4 HouseAdArt(glm::vec2 p, float px) {
  glm::vec4 c = Ink({0.33f, 0.7f, 0.92f}, Edge(RoundedBox(p, {0.95f, 0.95f}, 0.25f), px));
  c = Over(c,
           Ink({0.98f, 0.9f, 0.62f}, Edge(glm::length(p * glm::vec2(1.0f, 1.6f) - glm::vec2(0, -0.25f)) - 0.82f, px)));
  c = Over(c,
           Ink({0.55f, 0.85f, 0.45f}, Edge(glm::length(p * glm::vec2(1.0f, 1.6f) - glm::vec2(0, -0.2f)) - 0.7f, px)));
  const glm::vec2 crowd[] = {{-0.35f, -0.15f}, {-0.12f, -0.05f}, {0.1f, -0.18f}, {0.3f, -0.06f}, {-0.02f, -0.35f}};
  for (const glm::vec2& at : crowd) c = Over(c, Ink({0.98f, 0.36f, 0.55f}, Person((p - at) / 0.16f, px / 0.16f)));
  const glm::vec4 coin = Coin((p - glm::vec2(0.55f, 0.55f)) / 0.3f, px / 0.3f);
  return Over(c, glm::vec4(glm::vec3(coin) * glm::vec3(1.0f, 0.82f, 0.25f), coin.a));
}

/// The painter of a family of pictures named "<family>_<variant>" (car models, control finishes), or null.
std::function<Painter()> FamilyPainter(const std::string& name) {
  const size_t cut = name.find('_');
  if (cut == std::string::npos) return nullptr;
  const std::string family = name.substr(0, cut), variant = name.substr(cut + 1);
  if (family == "car") return [variant] { return Car(ModelOf(variant)); };
  if (family == "wheel") return [variant] { return Wheel(FinishOf(variant)); };
  if (family == "rail") return [variant] { return Rail(FinishOf(variant)); };
  if (family == "stick") return [variant] { return Stick(FinishOf(variant)); };
  if (family == "arrow") {
    const float degrees = static_cast<float>(std::atof(variant.c_str()));
    return [degrees] { return Arrow(degrees); };
  }
  return nullptr;
}
}  // namespace

eng::ui::SpritePtr MakeSprite(const std::string& name, glm::vec2 requested, const SwitchColors& switches) {
  if (name.empty()) return nullptr;
  // A stretched element has no size of its own yet; draw it square at a resolution that stays sharp.
  const glm::vec2 size = requested.x >= 1.0f && requested.y >= 1.0f ? requested : glm::vec2(kUnsizedSide);
  using Art = Painter (*)(glm::vec2 size, const SwitchColors& switches);
  static const std::map<std::string, Art, std::less<>> art = {
      {"panel_rounded", [](glm::vec2 s, const SwitchColors&) { return Mask(Panel(s)); }},
      {"pill_rounded", [](glm::vec2 s, const SwitchColors&) { return Mask(Pill(s)); }},
      // a disc on a square, a pill on a wider button
      {"button_round", [](glm::vec2 s, const SwitchColors&) { return Mask(Pill(s)); }},
      {"icon_gear", [](glm::vec2, const SwitchColors&) { return Icon(Gear); }},
      {"icon_reset", [](glm::vec2, const SwitchColors&) { return Icon(Reset); }},
      {"icon_close", [](glm::vec2, const SwitchColors&) { return Icon(Close); }},
      {"icon_check", [](glm::vec2, const SwitchColors&) { return Icon(Check); }},
      {"icon_lock", [](glm::vec2, const SwitchColors&) { return Icon(Lock); }},
      {"icon_star", [](glm::vec2, const SwitchColors&) { return Icon(Star); }},
      {"icon_cash", [](glm::vec2, const SwitchColors&) { return Painter(Coin); }},
      {"icon_gem", [](glm::vec2, const SwitchColors&) { return Painter(Gem); }},
      {"icon_pearl", [](glm::vec2, const SwitchColors&) { return Painter(Pearl); }},
      {"switch_on", [](glm::vec2 s, const SwitchColors& c) { return Switch(s, true, c); }},
      {"switch_off", [](glm::vec2 s, const SwitchColors& c) { return Switch(s, false, c); }},
      {"icon_recruiter", [](glm::vec2, const SwitchColors&) { return Icon(Recruiter); }},
      {"icon_guard", [](glm::vec2, const SwitchColors&) { return Icon(Shield); }},
      {"paint", [](glm::vec2, const SwitchColors&) { return Icon(Drop); }},
      {"house_ad", [](glm::vec2, const SwitchColors&) { return Painter(HouseAdArt); }},
      {"boat", [](glm::vec2, const SwitchColors&) { return Painter(Boat); }},
      {"waves", [](glm::vec2 s, const SwitchColors&) { return Waves(s); }},
  };
  Painter painter;
  if (const auto found = art.find(name); found != art.end()) painter = found->second(size, switches);
  else if (const std::function<Painter()> family = FamilyPainter(name)) painter = family();
  if (!painter) return std::make_shared<eng::ui::Sprite>(name, requested);
  auto sprite = Paint(name, size, painter);
  sprite->size = requested;
  return sprite;
}

std::vector<eng::ui::SpritePtr> MakeSprites(std::span<const std::string> names, glm::vec2 size) {
  std::vector<eng::ui::SpritePtr> sprites;
  for (const std::string& name : names) sprites.push_back(MakeSprite(name, size));
  return sprites;
}

}  // namespace GGame
