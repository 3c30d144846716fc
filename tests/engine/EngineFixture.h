#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"

namespace eng::test {

/// A fresh engine per test, stepped at a fixed frame time.
class EngineTest : public ::testing::Test {
protected:
  Engine engine;
  float frameTime = 1.0f / 60.0f;
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.loop.Step(frameTime);
  }
  void RunSeconds(double seconds) { Step(static_cast<int>(seconds / frameTime + 0.5)); }
  GameObject* Make(const std::string& name, Transform* parent = nullptr) { return CreateGameObject(name, parent); }
};

}  // namespace eng::test
