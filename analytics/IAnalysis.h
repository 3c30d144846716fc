#pragma once
// IAnalysis: one further analytics module started by Analysis.

namespace GGame {

class IAnalysis {
public:
  virtual ~IAnalysis() = default;
  virtual void Init() = 0;
};

}  // namespace GGame
