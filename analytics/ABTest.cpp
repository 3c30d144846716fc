#include "analytics/ABTest.h"

#include <chrono>
#include <random>

namespace GGame {

// The draw uses its own generator seeded from the clock's milliseconds: reseeding the game's shared generator
// here would make a seeded session (--seed) unrepeatable.
void ABTest::Init(const std::string& name) {
  using namespace std::chrono;
  const auto millis = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() % 1000;
  std::mt19937 draw(static_cast<uint32_t>(millis));
  const int drawn = std::uniform_real_distribution<float>(0.0f, 1.0f)(draw) >= 0.5f ? 1 : 0;
  m_value = std::make_unique<IntAttrValue>(name, drawn);
  m_value->Init();
}

}  // namespace GGame
