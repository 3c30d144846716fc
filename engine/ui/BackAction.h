#pragma once
// The back action: Escape on a keyboard, a phone's back key, and later the browser's history back all call
// PressBack. Each pop-up marks the element that closes it (its close or "no thanks" button, or the pop-up itself
// when a tap anywhere closes it) with a BackTarget; the back action taps the topmost one a player could tap.
#include "engine/core/Behaviour.h"

namespace eng::ui {

/// Marks an element the back action may tap. Needs a RectTransform; a graphic on it or below takes the tap.
class BackTarget final : public Behaviour {};

/// Trace event of every back action: "pressed", the name of the element tapped, empty when nothing could close.
inline constexpr const char* kBackEvent = "back";

/// Taps the centre of the last-built active BackTarget that nothing covers there, through the event system (so a
/// button that is not interactable stays shut). True when it tapped one; false when no pop-up can be closed.
bool PressBack();

}  // namespace eng::ui
