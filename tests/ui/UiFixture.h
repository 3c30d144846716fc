#pragma once
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "tests/engine/EngineFixture.h"

namespace eng::ui::test {

/// An engine with one full-screen canvas on a 1080 x 1920 screen.
class UiTest : public eng::test::EngineTest {
protected:
  GameObject* canvasObject = MakeCanvas("Canvas", 0);
  Canvas* canvas = canvasObject->GetComponent<Canvas>();

  GameObject* MakeCanvas(const std::string& name, int sortOrder) {
    GameObject* o = Make(name);
    o->AddComponent<Canvas>()->sortOrder = sortOrder;
    return o;
  }
  /// An image whose lower-left corner sits at `min` (parent units, anchored lower-left) with `size`.
  Image* MakeImage(const std::string& name, GameObject* parent, glm::vec2 min, glm::vec2 size) {
    GameObject* o = Make(name, &parent->transform());
    RectTransform& r = RectOf(*o);
    r.anchorMin = r.anchorMax = r.pivot = glm::vec2(0.0f);
    r.anchoredPosition = min;
    r.sizeDelta = size;
    return o->AddComponent<Image>();
  }
};

}  // namespace eng::ui::test
