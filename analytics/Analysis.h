#pragma once
// Analysis: starts the further analytics modules (the social app-event module). One per process.
#include <memory>
#include <vector>

#include "analytics/IAnalysis.h"
#include "engine/core/Behaviour.h"

namespace GGame {

class Analysis : public eng::Behaviour {
public:
  static Analysis* Instance() { return s_instance; }
  /// True once the modules were started.
  static inline bool IsAnalysisInited = false;

  std::vector<std::unique_ptr<IAnalysis>> list;

  ~Analysis() override;
  void Awake() override;

private:
  static inline Analysis* s_instance = nullptr;
  void Init();
};

}  // namespace GGame
