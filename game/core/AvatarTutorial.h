#pragma once
// AvatarTutorial: what the avatar asks of the tutorial guide and the hiring panel as its first followers join.
namespace GGame {

struct AvatarTutorial {
  virtual void OpenGuardHire() = 0;  ///< clears the panel's ismax and calls its InitGruad()
  virtual int GuideIdx() const = 0;  ///< current tutorial step
  virtual void SetGuideIdx(int step) = 0;
  virtual bool FinishGuide() const = 0;  ///< the profile's "FinishGuide"

protected:
  ~AvatarTutorial() = default;
};

}  // namespace GGame
