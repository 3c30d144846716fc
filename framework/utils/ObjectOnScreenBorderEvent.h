#pragma once
// ObjectOnScreenBorderEvent: tells when its object enters or leaves the main camera's view, less a margin.
// On the first frame with a camera the handlers of the current state run once more, so an object that starts
// inside hears onInBorder twice and one that starts outside hears onOutBorder once.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace GGame {

class ObjectOnScreenBorderEvent : public eng::Behaviour {
public:
  eng::Event<> onInBorder;
  eng::Event<> onOutBorder;
  float BorderMargin = 0;  ///< viewport units (0 to 0.5) cut from each edge

  void Start() override { m_isInBorder = false; }
  void Update() override;

private:
  void Fire() const { (m_isInBorder ? onInBorder : onOutBorder).Invoke(); }
  bool m_isInBorder = false;
  bool m_inited = false;
};

}  // namespace GGame
