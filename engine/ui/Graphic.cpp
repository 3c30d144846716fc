/*
 * Links a graphic to its object's RectTransform, which Awake already asks for.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng::ui {

RectTransform& Graphic::rectTransform() { return RectOf(gameObject()); }

void Graphic::Awake() { RectOf(gameObject()); }

}  // namespace eng::ui
