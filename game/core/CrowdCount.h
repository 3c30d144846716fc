#pragma once
// CrowdCount: the small count over the avatar of the people following it out of its formation places ("12/67"),
// "MAX" once it can take no more of what it carries. Hidden while nobody follows.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/TextMesh.h"

namespace GGame {

class PlayerController;

class CrowdCount final : public eng::Behaviour {
public:
  static constexpr const char* kMaxText = "MAX";

  eng::Ref<PlayerController> avatar;
  eng::Ref<eng::render::TextMesh> label;

  /// What the label shows for the avatar as it is now ("" while nobody follows).
  static std::string TextFor(const PlayerController& avatar);

  void LateUpdate() override;

private:
  struct Count {
    int following = -1;
    bool full = false;
    bool operator==(const Count&) const = default;
  };
  static Count CountOf(const PlayerController& avatar);
  static std::string TextOf(Count count);

  Count shown_;
  std::string written_;
};

}  // namespace GGame
