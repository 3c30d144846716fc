#pragma once
// Figure: a low-poly person (head, body, arms, legs) dressed by its look and posed by its animation state.
// With an Animator on the same object the pose follows its current state and phase (a disabled animator
// freezes it). Without one, `state` is set directly and the figure's own clock runs the pose.
// The figure stands on its object's origin, about 1.8 units tall at unit scale, facing +z.
#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "engine/render/Drawable.h"
#include "engine/render/FigurePose.h"

namespace eng::render {

enum class FigureLook {
  Avatar,      ///< the player: white shirt, dark trousers
  Newcomer,    ///< shabby, faded clothes in one of a few patterns
  Contestant,  ///< green tracksuit with a number on the back
  Recruiter,   ///< pink suit, black mask
  Guard,       ///< pink suit, black mask with a square mark, slightly taller
  Vip,         ///< black robe, golden mask
  Doll,        ///< the giant girl of the red-light room: orange dress, yellow top, black hair
};

class Figure final : public Drawable {
public:
  FigureLook look = FigureLook::Newcomer;
  int number = 0;                    ///< contestant's number on the back; 0 shows none
  int variant = 0;                   ///< picks the newcomer's clothes pattern (any int)
  std::string state{states::kIdle};  ///< used without an Animator; setting it restarts the own clock
  bool castShadow = true;

  /// Changes the own state and restarts its clock; does nothing when the state is already playing.
  void Play(std::string_view stateName);
  /// Stops the own clock, keeping the pose, or lets it run on from there.
  void SetFrozen(bool frozen);
  bool frozen() const { return frozenAt_.has_value(); }
  /// The own clock's time in `state`, in plays of its loop.
  float normalizedTime() const;
  /// The pose drawn now: from the Animator when there is one, else from `state` and the own clock.
  FigurePose CurrentPose() const;

  void Submit(RenderList& out, const SubmitContext& context) const override;

private:
  // The own clock is worked out from when its state began instead of being advanced every frame: nearly every
  // figure has an Animator, and an Update each would cost every frame for nothing.
  double Now() const;
  mutable std::string clockState_;
  mutable double clockStart_ = 0;
  std::optional<double> frozenAt_;
};

/// The colours of a look: skin, top, bottom, accent (mask, number plate, hair).
struct FigureColors {
  glm::vec4 skin, top, bottom, accent;
};
FigureColors ColorsOf(FigureLook look, int variant);

}  // namespace eng::render
