#pragma once
// FBWrapper: the social service's app-event module. Failures are logged; the game goes on.
#include "analytics/IAnalysis.h"

namespace GGame {

class FBWrapper final : public IAnalysis {
public:
  void Init() override;
  void FB_InitCallback();
  void OnHideUnity(bool isGameShown);
};

}  // namespace GGame
