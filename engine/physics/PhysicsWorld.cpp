#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/VerticalFall.h"

// Box2D times the phases of every step for its profile, which nothing here reads; on Linux each reading is a
// gettimeofday call, several per step (4 % of a fast-forward). The shared library calls its timer through the
// dynamic linker, so these definitions take the place of its own (in a static link they stand in for it): the
// timer reads no clock and reports no time.
b2Timer::b2Timer() {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0.0f; }

namespace eng {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kMoved = 1e-5f;
// Box2D cannot collide outlines thinner than its slop; tiny shapes are widened to it.
constexpr float kThinnest = b2_linearSlop;

b2Vec2 ToB2(glm::vec2 v) { return {v.x, v.y}; }
glm::vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

PhysicsWorld::Key KeyOf(const Collider& c) { return {c.SlotIndex(), c.Generation()}; }

// 64 bits also on 32-bit targets: the web build gives Box2D's user data that width.
uint64_t Pack(PhysicsWorld::Key key) { return (static_cast<uint64_t>(key.generation) << 32) | key.index; }
PhysicsWorld::Key Unpack(uint64_t packed) {
  return {static_cast<uint32_t>(packed & 0xffffffffu), static_cast<uint32_t>(packed >> 32)};
}

PhysicsWorld::Pair MakePair(PhysicsWorld::Key a, PhysicsWorld::Key b) {
  return a < b ? PhysicsWorld::Pair{a, b} : PhysicsWorld::Pair{b, a};
}

// A slot and generation name one object for its whole life, and keys are only made from colliders.
Collider* Resolve(PhysicsWorld::Key key) { return static_cast<Collider*>(Registry().Get(key.index, key.generation)); }

struct PlanePose {
  glm::vec2 position;
  float angle;
};
PlanePose PoseOf(const Transform& t) { return {ToPlane(t.position()), PlaneAngle(t.rotation())}; }

bool Finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool Finite(glm::vec3 v) { return Finite(glm::vec2(v.x, v.z)) && std::isfinite(v.y); }

// A non-finite position or velocity (a direction normalised from nothing, a bad script point) would put a body
// everywhere at once for Box2D, inside every trigger. It never gets there: the body stays where it was simulated
// last, at rest, and its object is put back there.
bool IsFinite(const Rigidbody& rb) {
  if (!Finite(rb.transform().position()) || !Finite(rb.velocity)) return false;
  // A finite rotation of sane length turns the axes into finite vectors, whose angle is finite: only an odd one
  // needs its angle worked out.
  const glm::quat q = rb.transform().rotation();
  if (std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w) && glm::dot(q, q) < 1e6f)
    return true;
  return std::isfinite(PlaneAngle(q));
}

void PutBack(Rigidbody& rb, const b2Body& body) {
  const b2Vec2 at = body.GetPosition();
  const glm::vec3 p = rb.transform().position();
  rb.transform().setPosition({at.x, std::isfinite(p.y) ? p.y : 0.0f, at.y});
  rb.velocity = glm::vec3(0.0f);
}

}  // namespace

// Copies Box2D's sensor begin / end callbacks; they are transient and the world is locked while they run.
class PhysicsWorld::ContactQueue final : public b2ContactListener {
public:
  void BeginContact(b2Contact* contact) override { Push(true, contact); }
  void EndContact(b2Contact* contact) override { Push(false, contact); }
  /// The events since the last call into `out`, which hands its buffer back for the next ones.
  void TakeInto(std::vector<ContactEvent>& out) {
    out.clear();
    out.swap(events_);
  }

private:
  void Push(bool begin, b2Contact* contact) {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    if (!a->IsSensor() && !b->IsSensor()) return;
    events_.push_back({begin, MakePair(Unpack(a->GetUserData().pointer), Unpack(b->GetUserData().pointer))});
  }
  std::vector<ContactEvent> events_;
};

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine), world_(std::make_unique<b2World>(b2Vec2(0, 0))), queue_(std::make_unique<ContactQueue>()) {
  world_->SetContactListener(queue_.get());
  engine_.loop.hooks.physicsStep = [this](float dt) { Step(dt); };
}

PhysicsWorld::~PhysicsWorld() {
  engine_.loop.hooks.physicsStep = nullptr;
  world_->SetContactListener(nullptr);
}

void PhysicsWorld::Step(float dt) {
  // 1. What game code changed since the last step. Colliders first: new fixtures reset a body's mass. Nothing
  //    non-finite gets past here: one such shape or velocity would spoil the whole simulation.
  for (Rigidbody* rb : activeBodies_)
    if (!IsFinite(*rb)) KeepFinite(*rb, *BodyOf(rb->id_));
  SyncColliders();
  SyncBodies(dt);
  // 2. The plane simulation; sensor events land in the queue.
  world_->Step(dt, kVelocityIterations, kPositionIterations);
  // 3. Simulated positions back to the Transforms.
  WriteBack();
  // 4. Height.
  StepFalls(dt);
  // 5. Trigger callbacks last, with the world unlocked, so they may change anything.
  DispatchTriggers();
}

bool PhysicsWorld::Overlapping(const Collider& a, const Collider& b) const {
  return overlaps_.count(MakePair(KeyOf(a), KeyOf(b))) != 0;
}

// --- colliders

void PhysicsWorld::Add(Collider& collider) {
  if (collider.entry_ >= 0) return;
  collider.entry_ = static_cast<int>(colliders_.size());
  ColliderEntry entry;
  entry.collider = &collider;
  colliders_.push_back(entry);
}

void PhysicsWorld::Remove(Collider& collider) {
  if (collider.entry_ < 0) return;
  const size_t index = static_cast<size_t>(collider.entry_);
  DropFixture(colliders_[index]);
  if (b2Body* own = colliders_[index].staticBody) world_->DestroyBody(own);
  if (index + 1 != colliders_.size()) {
    colliders_[index] = colliders_.back();
    colliders_[index].collider->entry_ = static_cast<int>(index);
  }
  colliders_.pop_back();
  collider.entry_ = -1;
  LeaveAllOverlaps(collider);
}

Rigidbody* PhysicsWorld::AttachedBody(const Collider& collider) const {
  return collider.entry_ < 0 ? nullptr : colliders_[static_cast<size_t>(collider.entry_)].body;
}

Rigidbody* PhysicsWorld::FindBodyFor(const Collider& collider) const {
  for (const Transform* t = &collider.transform(); t; t = t->parent())
    if (Rigidbody* body = t->gameObject().GetComponent<Rigidbody>(); body && body->registered_) return body;
  return nullptr;
}

void PhysicsWorld::SyncColliders() {
  for (ColliderEntry& entry : colliders_) SyncCollider(entry);
}

void PhysicsWorld::SyncCollider(ColliderEntry& entry) {
  const Collider& collider = *entry.collider;
  const ColliderEntry::Inputs inputs{collider.transform().placementStamp(), bodiesChanged_, collider.Shape(),
                                     collider.isTrigger, collider.friction};
  if (entry.synced == inputs) return;
  entry.synced = inputs;
  Rigidbody* body = FindBodyFor(collider);
  const Footprint world = collider.WorldFootprint();
  if (!Finite(world.center) || !std::isfinite(world.angle)) return;  // kept as it was until it is placed again
  PlanePose pose{world.center, world.angle};
  b2Body* target = nullptr;
  if (body) {
    pose = PoseOf(body->transform());
    target = BodyOf(body->id_);
    if (entry.staticBody) {
      DropFixture(entry);
      world_->DestroyBody(entry.staticBody);
      entry.staticBody = nullptr;
    }
  } else {
    if (!entry.staticBody) {
      DropFixture(entry);
      b2BodyDef def;
      def.type = b2_staticBody;
      entry.staticBody = world_->CreateBody(&def);
    }
    target = entry.staticBody;
    const b2Vec2 at = ToB2(pose.position);
    if (b2Distance(target->GetPosition(), at) > kMoved || std::abs(target->GetAngle() - pose.angle) > kMoved)
      target->SetTransform(at, pose.angle);
  }
  const Footprint local = world.RelativeTo(pose.position, pose.angle);
  const bool current = entry.fixture && entry.fixture->GetBody() == target && entry.body == body &&
                       local.SameAs(entry.shape) && entry.trigger == collider.isTrigger &&
                       entry.friction == collider.friction;
  if (current) return;
  DropFixture(entry);
  entry.body = body;
  BuildFixture(entry, local, target);
}

void PhysicsWorld::DropFixture(ColliderEntry& entry) {
  if (!entry.fixture) return;
  entry.fixture->GetBody()->DestroyFixture(entry.fixture);
  entry.fixture = nullptr;
}

void PhysicsWorld::BuildFixture(ColliderEntry& entry, const Footprint& shape, b2Body* body) {
  b2PolygonShape box;
  b2CircleShape circle;
  b2FixtureDef def;
  if (shape.kind == Footprint::Kind::Box) {
    box.SetAsBox(std::max(shape.halfSize.x, kThinnest), std::max(shape.halfSize.y, kThinnest), ToB2(shape.center),
                 shape.angle);
    def.shape = &box;
  } else {
    circle.m_p = ToB2(shape.center);
    circle.m_radius = std::max(shape.radius, kThinnest);
    def.shape = &circle;
  }
  def.isSensor = entry.collider->isTrigger;
  def.friction = entry.collider->friction;
  def.density = 1;
  def.userData.pointer = Pack(KeyOf(*entry.collider));
  entry.fixture = body->CreateFixture(&def);
  entry.shape = shape;
  entry.trigger = def.isSensor;
  entry.friction = def.friction;
}

// --- bodies

b2Body* PhysicsWorld::BodyOf(BodyId id) const {
  if (!id || id.index >= bodies_.size()) return nullptr;
  const BodySlot& slot = bodies_[id.index];
  return slot.generation == id.generation ? slot.body : nullptr;
}

void PhysicsWorld::Add(Rigidbody& body) {
  if (body.registered_) return;
  uint32_t index;
  if (freeBodies_.empty()) {
    index = static_cast<uint32_t>(bodies_.size());
    bodies_.emplace_back();
  } else {
    index = freeBodies_.back();
    freeBodies_.pop_back();
  }
  const PlanePose pose = PoseOf(body.transform());
  b2BodyDef def;
  def.type = body.isKinematic ? b2_kinematicBody : b2_dynamicBody;
  def.position = ToB2(pose.position);
  def.angle = pose.angle;
  def.fixedRotation = true;  // rotation always comes from the Transform
  def.allowSleep = false;    // a sleeping body would miss a trigger moved onto it
  BodySlot& slot = bodies_[index];
  slot.body = world_->CreateBody(&def);
  body.id_ = {index, slot.generation};
  body.registered_ = true;
  body.lastPlanePosition_ = pose.position;
  body.lastAngle_ = pose.angle;
  activeBodies_.push_back(&body);
  ++bodiesChanged_;
}

void PhysicsWorld::Remove(Rigidbody& body) {
  if (!body.registered_) return;
  // Its colliders become static at the next step (or leave with it when they go too).
  for (ColliderEntry& entry : colliders_)
    if (entry.body == &body) {
      DropFixture(entry);
      entry.body = nullptr;
    }
  BodySlot& slot = bodies_[body.id_.index];
  world_->DestroyBody(slot.body);
  slot.body = nullptr;
  slot.generation = slot.generation + 1 == 0 ? 1 : slot.generation + 1;
  freeBodies_.push_back(body.id_.index);
  std::erase(activeBodies_, &body);
  body.id_ = {};
  body.registered_ = false;
  ++bodiesChanged_;
}

void PhysicsWorld::SyncBodies(float dt) {
  for (Rigidbody* rb : activeBodies_) {
    b2Body* body = BodyOf(rb->id_);
    if (StaysLeftOut(*rb, *body)) continue;
    const b2BodyType type = rb->isKinematic ? b2_kinematicBody : b2_dynamicBody;
    if (body->GetType() != type) body->SetType(type);
    if (type == b2_dynamicBody && std::abs(body->GetMass() - rb->mass) > kMoved && rb->mass > 0) {
      const b2MassData mass{.mass = rb->mass, .center = {0, 0}, .I = 0};
      body->SetMassData(&mass);
    }
    if (rb->moveTarget_ && !Finite(*rb->moveTarget_)) rb->moveTarget_.reset();
    if (rb->moveTarget_ && type == b2_dynamicBody) {
      rb->transform().setPosition(*rb->moveTarget_);
      rb->moveTarget_.reset();
    }
    // A Transform moved since the last step is a teleport.
    const PlanePose pose = PoseOf(rb->transform());
    if (glm::distance(pose.position, rb->lastPlanePosition_) > kMoved || std::abs(pose.angle - rb->lastAngle_) > kMoved)
      body->SetTransform(ToB2(pose.position), pose.angle);
    rb->lastAngle_ = pose.angle;

    glm::vec3 change = rb->velocityChange_ + rb->acceleration_ * dt;
    if (!rb->gameObject().GetComponent<VerticalFall>()) change.y = 0;
    rb->velocity += change;
    rb->velocityChange_ = rb->acceleration_ = glm::vec3(0.0f);
    if (!Finite(rb->velocity)) rb->velocity = glm::vec3(0.0f);
    glm::vec2 planeVelocity = ToPlane(rb->velocity);
    if (type == b2_kinematicBody)
      planeVelocity = rb->moveTarget_ ? (ToPlane(*rb->moveTarget_) - pose.position) / dt : glm::vec2(0.0f);
    body->SetLinearVelocity(ToB2(planeVelocity));
    // A kinematic body at rest with nothing to collide (a contestant's head until it drops) would not move and
    // touches nothing, yet Box2D solves (and times) it as an island of its own every step: leave it out.
    const bool idle = type == b2_kinematicBody && !rb->moveTarget_ && !body->GetFixtureList();
    if (body->IsEnabled() == idle) body->SetEnabled(!idle);
  }
}

void PhysicsWorld::KeepFinite(Rigidbody& rb, const b2Body& body) {
  if (!rb.nonFiniteLogged_)
    spdlog::warn("physics: {} got a position or velocity that is not a number; it stays at its last place",
                 rb.gameObject().name);
  rb.nonFiniteLogged_ = true;
  PutBack(rb, body);
}

bool PhysicsWorld::StaysLeftOut(const Rigidbody& rb, const b2Body& body) {
  // Left out of the simulation last step and nothing asks to bring it back: its b2Body is caught up with the
  // Transform (a teleport) when it is, so there is nothing to hand over, not even where its parent carried it.
  return !body.IsEnabled() && rb.isKinematic && !rb.moveTarget_ && !body.GetFixtureList() &&
         rb.velocityChange_ == glm::vec3(0.0f) && rb.acceleration_ == glm::vec3(0.0f);
}

void PhysicsWorld::WriteBack() {
  for (Rigidbody* rb : activeBodies_) {
    const b2Body* body = BodyOf(rb->id_);
    Transform& t = rb->transform();
    float height;
    if (body->GetType() == b2_dynamicBody) {
      const glm::vec2 v = FromB2(body->GetLinearVelocity());
      rb->velocity.x = v.x;
      rb->velocity.z = v.y;
      height = t.position().y;
    } else if (rb->moveTarget_) {
      height = rb->moveTarget_->y;
      rb->moveTarget_.reset();
    } else {
      continue;  // a kinematic body at rest stays exactly where game code put it
    }
    const glm::vec2 at = FromB2(body->GetPosition());
    t.setPosition({at.x, height, at.y});
    rb->lastPlanePosition_ = ToPlane(t.position());
  }
}

// --- falls

void PhysicsWorld::Add(VerticalFall& fall) {
  if (std::find(falls_.begin(), falls_.end(), &fall) == falls_.end()) falls_.push_back(&fall);
}

void PhysicsWorld::Remove(VerticalFall& fall) { std::erase(falls_, &fall); }

void PhysicsWorld::StepFalls(float dt) {
  fallsStepped_.assign(falls_.begin(), falls_.end());  // a landing may add or remove falls
  for (const Ref<VerticalFall>& fall : fallsStepped_)
    if (VerticalFall* f = fall.Get(); f && f->isActiveAndEnabled()) f->Step(dt);
}

// --- triggers

void PhysicsWorld::DispatchTriggers() {
  auto gone = [](const Pair& p) {
    const Collider* a = Resolve(p.first);
    const Collider* b = Resolve(p.second);
    return !a || !b || a->entry_ < 0 || b->entry_ < 0;
  };
  queue_->TakeInto(events_);
  exited_.clear();
  entered_.clear();
  stayed_.clear();
  // Most steps begin and end no overlap: every pair then just stays, and nothing is copied but the list of them.
  if (events_.empty() && std::none_of(overlaps_.begin(), overlaps_.end(), gone)) {
    stayed_.assign(overlaps_.begin(), overlaps_.end());
  } else {
    std::set<Pair> now = overlaps_;
    for (const ContactEvent& e : events_) {
      if (e.begin) now.insert(e.pair);
      else now.erase(e.pair);
    }
    std::erase_if(now, gone);
    std::set_difference(overlaps_.begin(), overlaps_.end(), now.begin(), now.end(), std::back_inserter(exited_));
    std::set_difference(now.begin(), now.end(), overlaps_.begin(), overlaps_.end(), std::back_inserter(entered_));
    std::set_intersection(now.begin(), now.end(), overlaps_.begin(), overlaps_.end(), std::back_inserter(stayed_));
    overlaps_ = std::move(now);
  }
  // Leaving before arriving: an avatar crossing from one zone into the next leaves the first one first.
  for (const Pair& p : exited_) Deliver(p, false, [](Behaviour& b, Collider& other) { b.OnTriggerExit(other); });
  for (const Pair& p : entered_) Deliver(p, true, [](Behaviour& b, Collider& other) { b.OnTriggerEnter(other); });
  for (const Pair& p : stayed_)
    Deliver(
        p, true, [](Behaviour& b, Collider& other) { b.OnTriggerStay(other); }, kTriggerStayPass);
}

namespace {

// The behaviours that hear about a collider's overlaps: those on its object and on its rigidbody's object (of
// those, with `only` set, the ones that have that callback).
void CollectReceivers(const Collider& collider, const Rigidbody* body, uint8_t only, std::vector<Ref<Behaviour>>& out) {
  auto collect = [&out, only](const GameObject& object) {
    for (const auto& component : object.components())
      if (Behaviour* b = component->AsBehaviour(); b && (!only || (b->passes() & only)))
        out.emplace_back(b);
  };
  collect(collider.gameObject());
  if (body && &body->gameObject() != &collider.gameObject()) collect(body->gameObject());
}

}  // namespace

void PhysicsWorld::Deliver(const Pair& pair, bool whileOverlapping, void (*call)(Behaviour&, Collider&), uint8_t only) {
  if (whileOverlapping && overlaps_.count(pair) == 0) return;  // an earlier callback ended it
  const Ref<Collider> a = Resolve(pair.first);
  const Ref<Collider> b = Resolve(pair.second);
  if (!a || !b) return;
  // Both sides hear this pair before any overlap a callback ends is reported, so exits never overtake enters.
  dispatching_ = true;
  CallSide(a, b, call, only);
  CallSide(b, a, call, only);
  dispatching_ = false;
  FlushExits();
}

void PhysicsWorld::CallSide(const Ref<Collider>& self, const Ref<Collider>& other, void (*call)(Behaviour&, Collider&),
                            uint8_t only) {
  if (!self || !other) return;
  // A callback may end overlaps whose exits are heard at once, so each depth of calls has its own list.
  if (receiverDepth_ == receivers_.size()) receivers_.emplace_back();
  std::vector<Ref<Behaviour>>& receivers = receivers_[receiverDepth_];
  receivers.clear();
  CollectReceivers(*self, AttachedBody(*self), only, receivers);
  struct Depth {
    size_t& depth;
    ~Depth() { --depth; }
  } depth{++receiverDepth_};
  for (const Ref<Behaviour>& receiver : receivers)
    if (Behaviour* r = receiver.Get(); r && r->isActiveAndEnabled() && other) call(*r, *other);
}

void PhysicsWorld::LeaveAllOverlaps(Collider& collider) {
  const Key key = KeyOf(collider);
  // Only the collider itself went away: its own object still hears that the other one left.
  const bool selfHears = collider.gameObject().activeInHierarchy() && !collider.IsDestroying();
  for (auto it = overlaps_.begin(); it != overlaps_.end();) {
    if (it->first != key && it->second != key) {
      ++it;
      continue;
    }
    pendingExits_.push_back({&collider, Resolve(it->first == key ? it->second : it->first), selfHears});
    it = overlaps_.erase(it);
  }
  if (!dispatching_) FlushExits();
}

void PhysicsWorld::FlushExits() {
  auto exit = [](Behaviour& b, Collider& other) { b.OnTriggerExit(other); };
  while (!pendingExits_.empty()) {
    const PendingExit e = pendingExits_.front();
    pendingExits_.erase(pendingExits_.begin());
    CallSide(e.other, e.gone, exit);
    if (e.goneHears) CallSide(e.gone, e.other, exit);
  }
}

}  // namespace eng
