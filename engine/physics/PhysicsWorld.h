#pragma once
// PhysicsWorld: the engine module that simulates the ground plane on Box2D and reports trigger overlaps.
// Engine::Current().Module<PhysicsWorld>() makes it on first use (colliders and bodies do so themselves) and
// plugs Step into the frame loop's fixed steps.
//
// One fixed step, in order:
//   1. take over what game code changed: bodies moved, kinematic switches, forces, collider shapes;
//   2. the Box2D step (sensor begin / end events are copied into our queue while it runs);
//   3. dynamic and kinematic bodies write x and z back to their Transforms;
//   4. vertical falls advance;
//   5. trigger exit, enter and stay callbacks, from the queue, after the world is unlocked.
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Footprint.h"
#include "engine/physics/Rigidbody.h"

class b2World;
class b2Body;
class b2Fixture;

namespace eng {

class VerticalFall;

class PhysicsWorld final : public EngineModule {
public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;

  /// One fixed step of `dt` seconds (the frame loop passes fixedDeltaTime).
  void Step(float dt);

  /// Number of collider pairs overlapping now, with at least one trigger among them.
  size_t OverlapCount() const { return overlaps_.size(); }
  /// True when the two colliders overlapped after the last step and neither has gone away since.
  bool Overlapping(const Collider& a, const Collider& b) const;

  // --- registration, used by the components themselves
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  void Add(VerticalFall& fall);
  void Remove(VerticalFall& fall);
  /// The rigidbody a registered collider is attached to, or null.
  Rigidbody* AttachedBody(const Collider& collider) const;

  /// A stable name of a collider that survives its destruction (its object slot and generation).
  struct Key {
    uint32_t index = 0;
    uint32_t generation = 0;
    auto operator<=>(const Key&) const = default;
  };
  using Pair = std::pair<Key, Key>;  // ordered: first < second
  struct ContactEvent {
    bool begin;
    Pair pair;
  };

private:
  struct ColliderEntry {
    Collider* collider = nullptr;
    Rigidbody* body = nullptr;  // null: static, in its own body
    b2Body* staticBody = nullptr;
    b2Fixture* fixture = nullptr;
    Footprint shape;  // the outline relative to the body it is on
    bool trigger = false;
    float friction = 0;
    // Everything the fixture was last worked out from. Most colliders stand still, and while none of it
    // changes the fixture would come out the same, so the step skips them.
    struct Inputs {
      uint64_t placement = 0;  // the collider's Transform::placementStamp
      uint64_t bodies = 0;     // bodiesChanged_ then
      Collider::ShapeFields shape;
      bool trigger = false;
      float friction = 0;
      bool operator==(const Inputs&) const = default;
    };
    std::optional<Inputs> synced;
  };
  struct BodySlot {
    b2Body* body = nullptr;
    uint32_t generation = 1;
  };
  class ContactQueue;
  struct PendingExit {
    Ref<Collider> gone;
    Ref<Collider> other;
    bool goneHears;
  };

  b2Body* BodyOf(BodyId id) const;
  void SyncBodies(float dt);
  static bool StaysLeftOut(const Rigidbody& rb, const b2Body& body);
  /// A body whose position or velocity is not finite goes back to where it was simulated last, at rest.
  static void KeepFinite(Rigidbody& rb, const b2Body& body);
  void SyncColliders();
  void SyncCollider(ColliderEntry& entry);
  void DropFixture(ColliderEntry& entry);
  void BuildFixture(ColliderEntry& entry, const Footprint& shape, b2Body* body);
  void WriteBack();
  void StepFalls(float dt);
  void DispatchTriggers();
  /// Calls both sides' behaviours (with `only`, those that have that callback, a BehaviourPass bit);
  /// whileOverlapping skips a pair an earlier callback has already ended.
  void Deliver(const Pair& pair, bool whileOverlapping, void (*call)(Behaviour&, Collider&), uint8_t only = 0);
  void CallSide(const Ref<Collider>& self, const Ref<Collider>& other, void (*call)(Behaviour&, Collider&),
                uint8_t only = 0);
  /// Ends every overlap of a collider that goes away; the exits wait while a pair is being delivered.
  void LeaveAllOverlaps(Collider& collider);
  void FlushExits();
  Rigidbody* FindBodyFor(const Collider& collider) const;

  Engine& engine_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactQueue> queue_;
  std::vector<ColliderEntry> colliders_;
  std::vector<BodySlot> bodies_;
  std::vector<uint32_t> freeBodies_;
  std::vector<Rigidbody*> activeBodies_;
  uint64_t bodiesChanged_ = 0;  // counts bodies added and removed: either may change which body a collider is on
  std::vector<VerticalFall*> falls_;
  std::set<Pair> overlaps_;
  std::vector<PendingExit> pendingExits_;
  bool dispatching_ = false;
  // Kept from step to step so a steady step allocates nothing.
  std::vector<ContactEvent> events_;
  std::vector<Pair> exited_, entered_, stayed_;
  std::vector<Ref<VerticalFall>> fallsStepped_;
  std::deque<std::vector<Ref<Behaviour>>> receivers_;  // one list per depth of nested trigger calls
  size_t receiverDepth_ = 0;
};

}  // namespace eng
