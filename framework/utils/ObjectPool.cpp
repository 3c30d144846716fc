/*
 * Parked copies wait in one list per pool name, while origin_ remembers the pool each spawned
 * object came from. Spawn writes that entry and Despawn reads it to find the right list. Both
 * reach the lists through Parked, which first drops copies that are gone or being destroyed.
 */
#include "framework/utils/ObjectPool.h"

#include <algorithm>

#include <spdlog/spdlog.h>

namespace GGame {

std::vector<eng::Ref<eng::GameObject>>& ObjectPool::Parked(const std::string& name) {
  auto& list = parked_[name];
  std::erase_if(list, [](const eng::Ref<eng::GameObject>& ref) { return !ref || ref->IsDestroying(); });
  return list;
}

eng::GameObject* ObjectPool::Spawn(const std::string& name, const Factory& factory, eng::Transform* parent) {
  auto& list = Parked(name);
  eng::GameObject* object = nullptr;
  if (!list.empty()) {
    object = list.back().Get();
    list.pop_back();
  } else if (factory) {
    object = factory(parent);
  }
  if (!object) return nullptr;
  // The generation tells this object from a later one in the same slot, which Despawn must not
  // take for it.
  origin_[object->SlotIndex()] = {object->Generation(), name};
  if (object->transform().parent() != parent) object->transform().SetParent(parent, false);
  object->SetActive(true);
  return object;
}

void ObjectPool::Despawn(eng::GameObject& object) {
  const auto found = origin_.find(object.SlotIndex());
  if (found == origin_.end() || found->second.first != object.Generation()) {
    spdlog::warn("ObjectPool: {} was not spawned from a pool; destroying it", object.name);
    eng::Destroy(object);
    return;
  }
  object.SetActive(false);
  auto& list = Parked(found->second.second);
  // Parking a copy twice would let two Spawn calls hand out the same object.
  if (std::find(list.begin(), list.end(), eng::Ref<eng::GameObject>(&object)) == list.end()) list.push_back(&object);
}

int ObjectPool::ParkedCount(const std::string& name) { return static_cast<int>(Parked(name).size()); }

}  // namespace GGame
