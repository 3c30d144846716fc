#include "game/core/AnchorAttachers.h"

#include <map>

namespace GGame::AnchorAttachers {
namespace {

// Built on first use, so registrations made while the program starts never meet an unconstructed map.
std::map<std::string, Attacher>& Registry() {
  static std::map<std::string, Attacher> attachers;
  return attachers;
}

}  // namespace

void Register(const std::string& group, Attacher attach) { Registry()[group] = std::move(attach); }

bool Attach(eng::GameObject& anchor, const AnchorDef& def) {
  const auto found = Registry().find(def.group);
  if (found == Registry().end() || !found->second) return false;
  found->second(anchor, def);
  return true;
}

}  // namespace GGame::AnchorAttachers
