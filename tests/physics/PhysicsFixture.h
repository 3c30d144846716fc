#pragma once
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/EngineFixture.h"

namespace eng::test {

/// Scenes on the ground plane: an avatar-like dynamic circle and box-shaped zones and walls.
class PhysicsTest : public EngineTest {
protected:
  PhysicsTest() { frameTime = 0.02f; }  // one fixed step per frame

  GameObject* MakeAvatar(glm::vec3 at, std::string tag = "Player") {
    GameObject* go = Make("avatar");
    go->tag = std::move(tag);
    go->transform().setPosition(at);
    go->AddComponent<SphereCollider>()->radius = 0.5f;
    go->AddComponent<Rigidbody>();
    return go;
  }
  GameObject* MakeBox(const std::string& name, glm::vec3 at, glm::vec3 size, bool trigger) {
    GameObject* go = Make(name);
    go->transform().setPosition(at);
    auto* box = go->AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    return go;
  }
  PhysicsWorld& world() { return engine.Module<PhysicsWorld>(); }
};

}  // namespace eng::test
