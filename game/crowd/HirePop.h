#pragma once
// HirePop: the hiring panel. Two rows sell recruiters and guards from the island's spendable balance along the
// island's price lists; a hired unit joins the avatar and carries its price, which the banked balance only loses
// when an unlock spends the unit. A row shows its maximum state when its list is used up or it is locked.
//
// RecuCanBuy / GuardCanBuy count how many more units the unlocks now on offer need; a write stores the value and
// then raises the notification synchronously. The panel's own subscribers lock a row when its counter is 0.
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "framework/AttrValue.h"
#include "game/core/Prefab.h"
#include "game/crowd/HireGuide.h"
#include "ui/HirePanel.h"

namespace eng::ui {
class Image;
class Text;
}  // namespace eng::ui

namespace GGame {

class PlayerController;

class HirePop : public HirePanel {
public:
  static constexpr const char* kChangeRecuCall = "ChangeRecu";
  static constexpr const char* kChangeGuardCall = "ChangeGuard";
  static constexpr float kFlashSeconds = 0.1f;

  /// guide: the tutorial step, held by the guide manager.
  explicit HirePop(HireGuide& guide) : guideManager(guide) {}

  /// The panel the screen manager holds, or null.
  static HirePop* Current();

  // --- fields
  std::vector<int> recuiters;  ///< the current island's recruiter prices (its content's "recruiterPrices")
  std::vector<int> gurad;      ///< the current island's guard prices (its content's "guardPrices")
  eng::Ref<eng::ui::Image> Recuimg, Guardimg;
  std::vector<eng::ui::SpritePtr> sprites;  ///< currency icon per island
  std::vector<glm::vec4> tints;             ///< the currency icon's colour per island
  int RecuIdx = 0;
  int GuradIdx = 0;
  int Coins1 = 0;
  eng::Ref<eng::GameObject> BG_RecuMax, Coin_Recu, Max_Recu;
  eng::Ref<eng::ui::Text> CoinNum_Recu;
  eng::Ref<eng::GameObject> BG_GuradMax, Coin_Gurad, Max_Gurad;
  eng::Ref<eng::ui::Text> CoinNum_Gurad;
  Prefab recruiter;
  Prefab zelmoGuard;
  bool RecuraMax = false;
  bool GuradMax = false;
  HireGuide& guideManager;
  eng::Ref<eng::ui::Image> RecuBg, GuardBg;
  std::vector<glm::vec4> colors{glm::vec4(1.0f), glm::vec4(0.8f, 0.8f, 0.8f, 1.0f)};
  int IsNum = 0;
  bool first = true;
  bool ismax = false;      ///< guard row locked
  bool RecuIsmax = false;  ///< recruiter row locked

  // --- counters
  int RecuCanBuy() const { return m_value; }
  void SetRecuCanBuy(int value);
  int GuardCanBuy() const { return m_value1; }
  void SetGuardCanBuy(int value);
  /// A hired unit that no unlock used goes back on offer: the counter its purchase lowered is raised again.
  void GiveBack(bool recruit);
  eng::Event<int> onChanged;   ///< RecuCanBuy written
  eng::Event<int> onChanged1;  ///< GuardCanBuy written

  // --- operations
  /// Selects island IsNums (island number - 1): its price lists, its hire counts and its balance.
  void Init(int IsNums);
  void BuyRecu();
  void BuyGurad();
  void Close();
  void InitRecu();
  void InitGruad();
  void MaxRecruiter();
  void NoMaxRecruiter();
  void MaxGurad();
  void NoMaxGurad();
  void ChangeImg() override;
  void ChangeRecu();
  void ChangeGuard();
  void RecuCountChange(int i);
  void GuardCountChange(int i);
  /// Profile values of the current island (never null for an island of the content).
  IntAttrValue& GetCoins() const;
  IntAttrValue& GetCoins_1() const;
  IntAttrValue& GetRecus() const;
  IntAttrValue& GetGurads() const;
  /// Tutorial step through guideManager.
  int GuideStep() const;
  void SetGuideStep(int step);
  /// The hiring spot hides the banner ad while the panel is up; the spot and the close button ask for it again.
  static void HideBanner();
  static void RequireBanner();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

private:
  /// One row of the panel; both rows share the purchase and the display rules.
  struct Row {
    std::vector<int>* prices;
    int* index;
    bool* locked;
    const int* canBuy;  ///< how many more the openings on offer need
    bool* atMax;
    eng::Ref<eng::GameObject>* maxBg;
    eng::Ref<eng::GameObject>* coinGroup;
    eng::Ref<eng::ui::Text>* price;
    eng::Ref<eng::GameObject>* maxLabel;
    eng::Ref<eng::ui::Image>* bg;
    const char* resetCall;
  };
  Row RecuRow();
  Row GuardRow();
  /// Pays and spawns; false when nothing was bought.
  bool Buy(const Row& row, IntAttrValue& count, const Prefab& prefab, bool recruit);
  void Refresh(const Row& row);
  /// Shows the row's price, or over it `cannotSell`: why the row sells nothing ("MAX" for a used-up list).
  void ShowMax(const Row& row, const char* cannotSell);
  void AfterGuardHire(int k);
  bool HasRoomForUnit() const;
  PlayerController* Avatar() const;

  int m_value = 0;
  int m_value1 = 0;
  eng::Event<int>::Id recuSub_ = 0;
  eng::Event<int>::Id guardSub_ = 0;
};

}  // namespace GGame
