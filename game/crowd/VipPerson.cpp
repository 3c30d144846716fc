#include "game/crowd/VipPerson.h"

#include <fmt/format.h>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/TweenManager.h"
#include "engine/render/TextMesh.h"
#include "game/core/Tutorial.h"
#include "game/crowd/MoneyTable.h"
#include "game/crowd/ZoneContact.h"

namespace GGame {

void VipPerson::ThrowCash() {
  GGame::MoneyTable* table = MoneyTable.Get();
  if (!table) return;
  if (eng::render::TextMesh* label = text.Get()) label->text = fmt::format("+{}", table->BundleValue());
  // A payment while the island is hidden (a round played on through tweens) shows nothing: no routine could end it.
  if (gameObject().activeInHierarchy()) {
    SetShown(CashFly, true);
    SetShown(ConfettiDirectionalRainbow, true);
    StartRoutine(kHideCashRoutine, HideCash());
  }

  table->Pay();  // stored now: what rises below is only the picture
  eng::GameObject* bundle = Cash ? Cash(transform().parent()) : nullptr;
  if (!bundle) {
    table->Land(nullptr);
  } else {
    bundle->transform().setLocalPosition(StartPos);
    bundle->transform().setLocalScale(glm::vec3(0.0f));
    eng::Tweens::Scale(bundle->transform(), glm::vec3(1.0f), kRiseSeconds);
    eng::Ref<eng::GameObject> rising = bundle;
    eng::Ref<GGame::MoneyTable> onto = table;
    eng::Tweens::LocalMove(bundle->transform(), MidPos, kRiseSeconds).OnComplete([rising, onto] {
      eng::GameObject* b = rising.Get();
      if (GGame::MoneyTable* t = onto.Get()) t->Land(b);
      else if (b) eng::Destroy(*b);
    });
  }

  if (tutorial_.Step() == MoneyTable::kGuidePayStep) {
    tutorial_.SetStep(MoneyTable::kGuideCollectStep);
    tutorial_.ShowLine(true);
  }
}

eng::Routine VipPerson::HideCash() {
  co_await eng::Wait(kEffectSeconds);
  HideEffects();
}

// Hiding the island stops HideCash: the effects end with it rather than stay on.
void VipPerson::OnDisable() { HideEffects(); }

void VipPerson::HideEffects() {
  SetShown(CashFly, false);
  SetShown(ConfettiDirectionalRainbow, false);
}

}  // namespace GGame
