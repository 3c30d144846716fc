#pragma once
// HirePanel: the hiring panel, the view of the current island's Hiring. Two rows, recruiter and guard, show the
// next price, or over it why the row sells nothing ("MAX" for a used-up list); a press flashes the row, asks the
// model to buy, and plays the no-money or full hint when it refuses. The panel redraws whenever the model changes,
// and each time it is shown the rows are locked by what the openings need (Hiring::LockRowsByNeed).
//
// The close button goes out by the door that the hiring spot uses too: whoever shows and hides the panel (and the
// banner ad with it) implements it.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "game/core/HireKind.h"
#include "game/core/HirePanelDoor.h"
#include "ui/UIScreen.h"

namespace eng::ui {
class Image;
class Text;
}  // namespace eng::ui

namespace GGame {

class Hiring;
class UIManager;
struct HirePanelRow;

class HirePanel : public UIScreen {
public:
  static constexpr const char* kChangeRecuCall = "ChangeRecu";
  static constexpr const char* kChangeGuardCall = "ChangeGuard";
  static constexpr float kFlashSeconds = 0.1f;

  /// One row's objects (HirePanelScreen builds them).
  struct RowView {
    eng::Ref<eng::ui::Image> background;  ///< flashed on a press
    eng::Ref<eng::ui::Image> currency;
    eng::Ref<eng::GameObject> priceGroup;
    eng::Ref<eng::ui::Text> price;
    eng::Ref<eng::GameObject> maxBackground;
    eng::Ref<eng::GameObject> maxLabel;
  };

  /// hiring: the model shown; hints: the screen manager whose no-money and full hints a refusal plays; door: what
  /// the close button asks. All three outlive the panel.
  HirePanel(Hiring& hiring, UIManager& hints, HirePanelDoor& door) : hiring_(hiring), hints_(hints), door_(door) {}

  RowView recruiterRow, guardRow;
  std::vector<eng::ui::SpritePtr> sprites;  ///< currency icon per island
  std::vector<glm::vec4> tints;             ///< the currency icon's colour per island
  std::vector<glm::vec4> colors{glm::vec4(1.0f), glm::vec4(0.8f, 0.8f, 0.8f, 1.0f)};  ///< normal, pressed

  Hiring& Model() const { return hiring_; }
  /// A row's button: flash, buy, and the hint of a refusal. A locked row ignores the press.
  void Press(HireKind kind);
  /// The close button.
  void Close() { door_.CloseHirePanel(); }
  /// Puts the current island's currency icon on both rows; the screen manager calls it before it shows the panel.
  void ChangeImg();
  /// Shows each row's offer.
  void Refresh();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

private:
  RowView& RowOf(HireKind kind) { return kind == HireKind::Recruiter ? recruiterRow : guardRow; }
  void ShowRow(HireKind kind);
  void ShowCannotSell(RowView& row, const char* why);
  void Flash(HireKind kind);

  Hiring& hiring_;
  UIManager& hints_;
  HirePanelDoor& door_;
  eng::Event<>::Id changedSub_ = 0;
  eng::Event<HireKind, int>::Id hiredSub_ = 0;
};

/// Builds the panel's look into the screen manager's "HirePop" slot and attaches the view of `hiring`; the one
/// already there when it has one. Null, after an error log, when the interface has no such slot.
HirePanel* MountHirePanel(UIManager& screens, Hiring& hiring, HirePanelDoor& door);

}  // namespace GGame
