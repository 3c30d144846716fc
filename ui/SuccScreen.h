#pragma once
// The template's SuccScreen pop-up. Only its single-copy rule lives here so far; its content and buttons come with the
// result screens.
#include "ui/UISingletonScreen.h"

namespace GGame {

class SuccScreen : public UISingletonScreen<SuccScreen> {};

}  // namespace GGame
