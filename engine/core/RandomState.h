#pragma once
// RandomState: the engine's seeded generator, kept out of Engine.h so that its many includers skip <random>.
#include <random>

namespace eng {

struct RandomState {
  std::mt19937_64 generator{5489u};
};

}  // namespace eng
