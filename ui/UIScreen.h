#pragma once
#include "engine/core/Behaviour.h"

namespace GGame {

/// Base of every screen.
class UIScreen : public eng::Behaviour {};

}  // namespace GGame
