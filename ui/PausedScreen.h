#pragma once
// The template's PausedScreen pop-up. Only its single-copy rule lives here so far; its content and buttons come with the
// result screens.
#include "ui/UISingletonScreen.h"

namespace GGame {

class PausedScreen : public UISingletonScreen<PausedScreen> {};

}  // namespace GGame
