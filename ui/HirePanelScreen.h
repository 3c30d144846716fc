#pragma once
// HirePanelScreen: the look of the hiring panel, built into the screen manager's "HirePop" slot. A card in the
// upper half holds a title, the close button and two rows, recruiter and guard. The lower part of the screen stays
// free, so the joystick still steers the avatar off the hiring spot while the panel is open.
//
// Each row is a background (flashed on a press) with its caption and a buy button; the button carries the price
// group (currency icon and price) and, over it, the maximum-state background and label. The behaviour that sells
// (HirePanel) is attached by its owner; the pointers below are valid while the panel's objects live. A line under the
// title says what each kind opens; a row that cannot sell says why on its button ("MAX" only for a used-up list).
#include "engine/core/GameObject.h"
#include "ui/UITheme.h"

namespace eng::ui {
class Button;
class Image;
class Text;
}  // namespace eng::ui

namespace GGame {

struct HirePanelRow {
  eng::ui::Image* background = nullptr;
  eng::ui::Button* buy = nullptr;
  eng::GameObject* priceGroup = nullptr;
  eng::ui::Image* currency = nullptr;
  eng::ui::Text* price = nullptr;
  eng::GameObject* maxBackground = nullptr;
  eng::GameObject* maxLabel = nullptr;
};

struct HirePanelScreen {
  static constexpr const char* kRecruitButton = "recruit";
  static constexpr const char* kGuardButton = "guard";
  static constexpr const char* kCloseButton = "close";
  static constexpr const char* kMaxText = "MAX";  ///< the row's list is used up
  /// A row locked for now: no opening on offer needs more of its kind, or the tutorial has not come to it yet.
  static constexpr const char* kNoneNeededText = "None needed\nright now";
  static constexpr const char* kTutorialLockText = "Opens with\nthe guide";
  static constexpr const char* kPurposeText = "Recruiters open bus stops.\nGuards open dorms and game rooms.";
  static constexpr float kMaxFontShare = 1.0f;      ///< of the price font, for "MAX"
  static constexpr float kReasonFontShare = 0.58f;  ///< of the price font, for a lock's two lines

  HirePanelRow recruiter;
  HirePanelRow guard;
  eng::ui::Button* close = nullptr;
};

/// Builds the card and both rows under `slot` (the panel's own object, normally hidden).
HirePanelScreen BuildHirePanelScreen(eng::GameObject& slot, const UITheme& theme);

}  // namespace GGame
