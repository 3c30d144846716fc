/*
 * Fills the module list and starts its entries in order from Awake; a second copy destroys its
 * object and returns before Init, so it starts no modules.
 */
#include "analytics/Analysis.h"

#include "analytics/FBWrapper.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace GGame {

Analysis::~Analysis() {
  if (s_instance == this) s_instance = nullptr;
}

void Analysis::Awake() {
  if (s_instance && s_instance != this) {
    eng::Destroy(gameObject());
    return;
  }
  eng::DontDestroyOnLoad(gameObject());
  s_instance = this;
  Init();
}

void Analysis::Init() {
  list.push_back(std::make_unique<FBWrapper>());
  for (auto& module : list) module->Init();
  IsAnalysisInited = true;
}

}  // namespace GGame
