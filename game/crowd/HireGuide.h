#pragma once
// HireGuide: the tutorial step the hiring panel reads and moves on.
namespace GGame {

struct HireGuide {
  virtual int GuideIdx() const = 0;
  virtual void SetGuideIdx(int step) = 0;

protected:
  ~HireGuide() = default;
};

}  // namespace GGame
