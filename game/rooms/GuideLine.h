#pragma once
// GuideLine: a room's entry hides the tutorial's guide line when the first contestants walk in.
namespace GGame {

struct GuideLine {
  virtual void HideGuideLine() = 0;

protected:
  ~GuideLine() = default;
};

}  // namespace GGame
