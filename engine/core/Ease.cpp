/*
 * Builds a family of curves from a few basic shapes: mirroring an "in" curve gives its "out" form,
 * and joining two scaled halves gives "in-out". Bounce and elastic are written in their "out" form
 * and mirrored the other way. Evaluate settles the ends first, so progress at or beyond them
 * returns exactly 0 or 1.
 */
#include "engine/core/Ease.h"

#include <cmath>
#include <numbers>

namespace eng {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

float OutBounce(float t) {
  // Four parabolas that meet at height 1. At t = 1/2.75 the first gives 7.5625 / 7.5625 = 1; the
  // next has its low point of 0.75 at 1.5/2.75 and is back at 1 at 2/2.75.
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float OutElastic(float t) {
  // At 1 the formula would give about 1.0005, so the ends are returned exactly.
  if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
  return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
}

// Builds in-out from an "in" curve.
template <class F>
float InOut(F in, float t) {
  // With a square curve, 0.25 gives 0.25 / 2 = 0.125 and 0.75 gives 1 - 0.125 = 0.875; the halves
  // meet at 0.5.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}
}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0.0f;
  if (t >= 1) return 1.0f;
  auto pow = [](float k) { return [k](float x) { return std::pow(x, k); }; };
  auto sine = [](float x) { return 1 - std::cos(x * kPi / 2); };
  auto expo = [](float x) { return x <= 0 ? 0.0f : std::pow(2.0f, 10 * x - 10); };
  auto circ = [](float x) { return 1 - std::sqrt(1 - x * x); };
  // Dips to about -0.1 near x = 0.42 before rising to 1.
  auto back = [](float x) { return (kBack + 1) * x * x * x - kBack * x * x; };
  auto elastic = [](float x) { return 1 - OutElastic(1 - x); };
  auto bounce = [](float x) { return 1 - OutBounce(1 - x); };
  auto out = [](auto in, float x) { return 1 - in(1 - x); };
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return sine(t);
    case Ease::OutSine: return out(sine, t);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return pow(2)(t);
    case Ease::OutQuad: return out(pow(2), t);
    case Ease::InOutQuad: return InOut(pow(2), t);
    case Ease::InCubic: return pow(3)(t);
    case Ease::OutCubic: return out(pow(3), t);
    case Ease::InOutCubic: return InOut(pow(3), t);
    case Ease::InQuart: return pow(4)(t);
    case Ease::OutQuart: return out(pow(4), t);
    case Ease::InOutQuart: return InOut(pow(4), t);
    case Ease::InExpo: return expo(t);
    case Ease::OutExpo: return out(expo, t);
    case Ease::InOutExpo: return InOut(expo, t);
    case Ease::InCirc: return circ(t);
    case Ease::OutCirc: return out(circ, t);
    case Ease::InOutCirc: return InOut(circ, t);
    case Ease::InBack: return back(t);
    case Ease::OutBack: return out(back, t);
    case Ease::InOutBack: return InOut(back, t);
    case Ease::InElastic: return elastic(t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic: return InOut(elastic, t);
    case Ease::InBounce: return bounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(bounce, t);
  }
  // Reached only for a value outside the enumerators, which is treated as linear.
  return t;
}

}  // namespace eng
