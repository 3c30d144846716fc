/*
 * Exercises the TransformExtension helpers on a small object tree: the order of the tree walks,
 * deferred child removal, path building, one-component setters, world matching and prefab
 * instancing. Each test gets a new fixture, so moving or destroying objects in one test leaves the
 * tree of the next untouched. Tests that depend on the end of a frame call Step to run one.
 */
#include "framework/utils/CUtils.h"
#include "framework/utils/TransformExtension.h"

#include "engine/EngineFixture.h"

namespace GGame {
namespace {

using eng::GameObject;
using eng::Transform;

// Members initialise in declaration order, and each child takes its parent's transform, so a
// parent has to stay declared above its children.
class TransformExtensionTest : public eng::test::EngineTest {
protected:
  // root
  //   a
  //     a1
  //     a2
  //   b
  GameObject* root = Make("root");
  GameObject* a = Make("a", &root->transform());
  GameObject* a1 = Make("a1", &a->transform());
  GameObject* a2 = Make("a2", &a->transform());
  GameObject* b = Make("b", &root->transform());

  // Turns transforms into names so that a wrong order shows up readably in the failure message.
  static std::vector<std::string> Names(const std::vector<Transform*>& list) {
    std::vector<std::string> names;
    for (Transform* t : list) names.push_back(t->gameObject().name);
    return names;
  }
};

TEST_F(TransformExtensionTest, TreeWalksKeepTheirOrders) {
  EXPECT_EQ(Names(TransformExtension::GetChildren(root->transform())), (std::vector<std::string>{"a", "b"}));
  // This walk includes the starting object and takes the last child first, as a stack would: root,
  // then b before a, then a2 before a1.
  EXPECT_EQ(Names(TransformExtension::GetAllChildren(root->transform())),
            (std::vector<std::string>{"root", "b", "a", "a2", "a1"}));
  std::vector<std::string> preorder;
  // CUtils walks the same tree in plain preorder, first child first, so the two walks are not
  // interchangeable.
  for (GameObject* g : CUtils::GetAllGameObjects(*root)) preorder.push_back(g->name);
  EXPECT_EQ(preorder, (std::vector<std::string>{"root", "a", "a1", "a2", "b"}));
}

TEST_F(TransformExtensionTest, DestroyChildrenRemovesDirectChildrenAtFrameEnd) {
  // The Ref tells whether the object still exists: it holds right after the call and turns false
  // once Step has finished the destruction.
  eng::Ref<GameObject> childRef = a;
  TransformExtension::DestroyChildren(root->transform());
  EXPECT_TRUE(childRef) << "destroy is deferred";
  Step();
  EXPECT_FALSE(childRef);
  EXPECT_EQ(root->transform().childCount(), 0);
}

TEST_F(TransformExtensionTest, GetPathStartsWithASlash) {
  EXPECT_EQ(TransformExtension::GetPath(a2->transform()), "/root/a/a2");
  // An object without a parent still gets the leading slash.
  EXPECT_EQ(TransformExtension::GetPath(root->transform()), "/root");
}

TEST_F(TransformExtensionTest, SettersReplaceOrOffsetOneComponent) {
  root->transform().setLocalPosition({10, 0, 0});
  a->transform().setLocalPosition({1, 2, 3});
  // root sits at x 10, so world x 20 becomes local x 10, while y and z keep their values.
  TransformExtension::SetWorldX(a->transform(), 20);
  EXPECT_EQ(a->transform().localPosition(), glm::vec3(10, 2, 3));
  // Offsets add to the present value: y goes from 2 to 7 and z from 3 to 0. root has no z of its
  // own, so the world and local offsets agree here.
  TransformExtension::SetLocalYOffset(a->transform(), 5);
  TransformExtension::SetWorldZOffset(a->transform(), -3);
  EXPECT_EQ(a->transform().localPosition(), glm::vec3(10, 7, 0));
  TransformExtension::SetScaleZ(a->transform(), 4);
  EXPECT_EQ(a->transform().localScale(), glm::vec3(1, 1, 4));
}

TEST_F(TransformExtensionTest, MatchWorldCopiesWorldScaleOnlyWhenAsked) {
  root->transform().setLocalScale({2, 2, 2});
  a->transform().setLocalPosition({1, 0, 0});
  GameObject* other = Make("other");
  // root's scale of 2 puts a's local x of 1 at world x 2. Without the flag the scale of other
  // stays 1.
  TransformExtension::MatchWorld(other->transform(), a->transform(), false);
  EXPECT_EQ(other->transform().position(), glm::vec3(2, 0, 0));
  EXPECT_EQ(other->transform().localScale(), glm::vec3(1));
  TransformExtension::MatchWorld(other->transform(), a->transform(), true);
  // The 2 comes from root, as a's own local scale is 1; other has no parent, so its local scale
  // equals its world scale.
  EXPECT_EQ(other->transform().localScale(), glm::vec3(2));
}

TEST_F(TransformExtensionTest, AddChildFromPrefabKeepsTheTemplatesLocalPlacement) {
  root->transform().setLocalPosition({5, 0, 0});
  // A prefab here is a callable that builds the object under the given parent and returns it.
  auto prefab = [](Transform* parent) {
    GameObject* g = eng::CreateGameObject("Cash", parent);
    g->transform().setLocalPosition({0, 1, 0});
    return g;
  };
  GameObject* copy = TransformExtension::AddChildFromPrefab(b->transform(), prefab, "Cash_3");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name, "Cash_3");
  EXPECT_EQ(copy->transform().parent(), &b->transform());
  // root's x offset of 5 must not leak into the copy's local position; the copy just inherits it
  // through b.
  EXPECT_EQ(copy->transform().localPosition(), glm::vec3(0, 1, 0));
  // An empty prefab gives null instead of being called.
  EXPECT_EQ(TransformExtension::AddChildFromPrefab(b->transform(), {}), nullptr);
}

}  // namespace
}  // namespace GGame
