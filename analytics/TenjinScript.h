#pragma once
// TenjinScript: connects the attribution service on the first frame and reports it; the API key comes from the
// publisher settings.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "framework/AttrValue.h"

namespace GGame {

class TenjinScript : public eng::Behaviour {
public:
  BoolAttrValue TenjinHasConnected{"TenjinHasConnected", false};

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

private:
  void Connect();
  std::string m_apiKey;
};

}  // namespace GGame
