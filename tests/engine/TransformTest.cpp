/*
 * Checks how transforms combine through parents, and that world values kept between reads never go
 * stale. The first tests compare positions, directions and angles with numbers worked out by hand,
 * within a small tolerance. The last two deal with the kept values: they read a chain of
 * transforms, change something in it, and look at the grandchild's world values and its placement
 * stamp. The stamp has to change with any change above, and to stay the same otherwise.
 */
#include <glm/gtc/epsilon.hpp>

#include "EngineFixture.h"

using namespace eng;
using eng::test::EngineTest;
using Transforms = EngineTest;

namespace {
// Compares each component by itself, so a failure names the axis that is off.
void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

// The child's offset (0, 0, 1) is doubled by the scale, turned into +x by the yaw and added to 10,
// which gives x = 12.
TEST_F(Transforms, WorldPlacementThroughRotatedScaledParent) {
  Transform& parent = Make("p")->transform();
  parent.setPosition({10, 0, 0});
  parent.setEulerAngles({0, 90, 0});
  parent.setLocalScale({2, 2, 2});
  Transform& child = Make("c", &parent)->transform();
  child.setLocalPosition({0, 0, 1});
  // Yaw 90 turns +z into +x.
  ExpectNear(child.position(), {12, 0, 0});
  ExpectNear(child.forward(), {1, 0, 0});
  child.setPosition({10, 0, -4});
  // The way back: the world offset is (0, 0, -4). Undoing the yaw turns it into (4, 0, 0), and the
  // scale of 2 halves that to (2, 0, 0).
  ExpectNear(child.localPosition(), {2, 0, 0});
  ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({1, 2, 3})), {1, 2, 3});
  // A direction is only rotated, while a vector is scaled as well and so comes out twice as long.
  ExpectNear(parent.TransformDirection({0, 0, 1}), {1, 0, 0});
  ExpectNear(parent.TransformVector({0, 0, 1}), {2, 0, 0});
}

TEST_F(Transforms, ReparentKeepsWorldOrLocalPlacement) {
  Transform& a = Make("a")->transform();
  a.setPosition({5, 0, 0});
  a.setEulerAngles({0, 45, 0});
  Transform& c = Make("c")->transform();
  c.setPosition({1, 2, 3});
  // With true the world place is kept and the local values are worked out anew. With false,
  // further down, the local numbers stay and the world place follows the new parent.
  c.SetParent(&a, true);
  ExpectNear(c.position(), {1, 2, 3});
  c.SetParent(nullptr, true);
  ExpectNear(c.position(), {1, 2, 3});
  c.SetParent(&a, false);
  ExpectNear(c.localPosition(), {1, 2, 3});
  EXPECT_EQ(c.parent(), &a);
}

TEST_F(Transforms, EulerAnglesRoundTrip) {
  // The angles must come back as they were given, so a yaw of 200 or a roll of 270 may not turn
  // into a negative equivalent.
  for (glm::vec3 e : {glm::vec3(0, 30, 0), glm::vec3(20, 200, 0), glm::vec3(10, 45, 15), glm::vec3(0, 0, 270)}) {
    Transform& t = Make("t")->transform();
    t.setEulerAngles(e);
    ExpectNear(t.eulerAngles(), e, 1e-3f);
  }
}

TEST_F(Transforms, LookAtPointsForwardAtTarget) {
  Transform& t = Make("t")->transform();
  t.setPosition({1, 0, 1});
  // The target is a point, not a direction: seen from (1, 0, 1), the point (1, 0, 5) lies straight
  // along +z.
  t.LookAt(glm::vec3(1, 0, 5));
  ExpectNear(t.forward(), {0, 0, 1});
  t.LookAt(glm::vec3(-3, 0, 1));
  ExpectNear(t.forward(), {-1, 0, 0});
  ExpectNear(t.up(), {0, 1, 0});
}

TEST_F(Transforms, SiblingOrderAndFind) {
  Transform& root = Make("root")->transform();
  Transform& a = Make("a", &root)->transform();
  Transform& b = Make("b", &root)->transform();
  Make("leaf", &b);
  EXPECT_EQ(root.GetChild(0), &a);
  b.SetAsFirstSibling();
  EXPECT_EQ(root.GetChild(0), &b);
  EXPECT_EQ(a.GetSiblingIndex(), 1);
  // Find takes a path of names split by slashes, starting at the children of the transform it is
  // called on.
  EXPECT_NE(root.Find("b/leaf"), nullptr);
  EXPECT_EQ(root.Find("a/leaf"), nullptr);
  // A parent cannot become its own descendant's child.
  root.SetParent(&b);
  EXPECT_EQ(root.parent(), nullptr);
}

// World values are kept between reads; a change anywhere above must reach a grandchild read before it. Each case
// changes one ancestor of a chain that was read already and compares the grandchild with a chain never read.
TEST_F(Transforms, WorldValuesFollowEveryChangeAbove) {
  struct Chain {
    Transform *top, *middle, *leaf, *other;
  };
  // Every call builds the same chain with the same numbers, using turns and an uneven scale so
  // that each ancestor affects the leaf.
  auto makeChain = [this] {
    Chain c{&Make("top")->transform(), nullptr, nullptr, &Make("other")->transform()};
    c.middle = &Make("middle", c.top)->transform();
    c.leaf = &Make("leaf", c.middle)->transform();
    c.top->setLocalPosition({1, 2, 3});
    c.top->setLocalEulerAngles({10, 30, 0});
    c.middle->setLocalPosition({0, 1, 2});
    c.middle->setLocalScale({1, 2, 3});
    c.leaf->setLocalPosition({4, 0, 1});
    c.other->setLocalPosition({-5, 0, 5});
    c.other->setLocalEulerAngles({0, 90, 0});
    return c;
  };
  // Fills all the world values that a transform keeps; the results themselves are not needed.
  auto readAll = [](const Transform& t) {
    (void)t.position(), (void)t.rotation(), (void)t.lossyScale(), (void)t.worldToLocalMatrix();
  };
  struct Case {
    const char* change;
    // A plain function pointer is enough because the lambdas capture nothing and get the chain as
    // an argument.
    void (*apply)(Chain&);
  };
  const Case cases[] = {
      {"top moved",
       [](Chain& c) {
         c.top->setLocalPosition({7, 0, 0});
       }},
      {"top placed in the world",
       [](Chain& c) {
         c.top->setPosition({0, 5, 0});
       }},
      {"top turned",
       [](Chain& c) {
         c.top->setLocalRotation(EulerToQuat({0, 45, 0}));
       }},
      {"top rotated",
       [](Chain& c) {
         c.top->Rotate({0, 20, 0});
       }},
      {"top looked at a point", [](Chain& c) { c.top->LookAt(glm::vec3(3, 0, 9)); }},
      {"middle scaled",
       [](Chain& c) {
         c.middle->setLocalScale({3, 1, 1});
       }},
      {"middle turned by Euler angles",
       [](Chain& c) {
         c.middle->setLocalEulerAngles({0, 0, 30});
       }},
      {"middle moved under another parent", [](Chain& c) { c.middle->SetParent(c.other, false); }},
      {"middle kept its place under another parent", [](Chain& c) { c.middle->SetParent(c.other, true); }},
      {"middle taken to the root", [](Chain& c) { c.middle->SetParent(nullptr, false); }},
  };
  for (const Case& k : cases) {
    Chain read = makeChain(), fresh = makeChain();
    // From here on the leaf and the middle hold values from before the change, which must not be
    // returned after it.
    readAll(*read.leaf);
    readAll(*read.middle);
    const uint64_t stamp = read.leaf->placementStamp();
    k.apply(read);
    k.apply(fresh);
    SCOPED_TRACE(k.change);
    // The stamp has to change in each case, even when the middle keeps its world place under the
    // new parent.
    EXPECT_NE(read.leaf->placementStamp(), stamp);
    // Exact equality is asked for, with no tolerance, since both chains go through the same
    // changes from the same numbers.
    EXPECT_EQ(read.leaf->position(), fresh.leaf->position());
    EXPECT_EQ(read.leaf->rotation(), fresh.leaf->rotation());
    EXPECT_EQ(read.leaf->lossyScale(), fresh.leaf->lossyScale());
    EXPECT_EQ(read.leaf->localToWorldMatrix(), fresh.leaf->localToWorldMatrix());
    EXPECT_EQ(read.leaf->worldToLocalMatrix(), fresh.leaf->worldToLocalMatrix());
  }
}

TEST_F(Transforms, PlacementStampStaysUntilSomethingAboveChanges) {
  Transform& top = Make("top")->transform();
  Transform& middle = Make("middle", &top)->transform();
  Transform& leaf = Make("leaf", &middle)->transform();
  // Asking for the stamp also counts as reading the leaf, which the rounds at the end rely on.
  const uint64_t first = leaf.placementStamp();
  (void)leaf.position(), (void)middle.rotation();
  EXPECT_EQ(leaf.placementStamp(), first) << "reading values changes nothing";
  Make("sibling", &middle)->transform().setLocalPosition({1, 0, 0});
  EXPECT_EQ(leaf.placementStamp(), first) << "a sibling's move is not ours";
  // Only the leaf was read in between: the change below the top must still reach it the second time.
  for (int round = 0; round < 2; ++round) {
    const uint64_t before = leaf.placementStamp();
    // Each round moves the top to a new x, 1 and then 2. The middle is not read in between, so the
    // second change must get past it to the leaf all the same.
    top.setLocalPosition({float(round + 1), 0, 0});
    EXPECT_NE(leaf.placementStamp(), before) << "round " << round;
  }
}
