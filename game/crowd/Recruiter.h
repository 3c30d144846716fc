#pragma once
// Recruiter: a hired unit (recruiter, or guard through ZelmoGuard) that follows the avatar until an unlock
// spends it. It remembers what it cost and which balance paid, so clearing the avatar hands the price back.
#include "framework/AttrValue.h"
#include "game/core/HireKind.h"
#include "game/crowd/PerSon.h"

namespace GGame {

class Hiring;

class Recruiter : public PerSon {
public:
  IntAttrValue* coins = nullptr;  ///< balance it was paid from (the profile's, lives for the process)
  IntAttrValue* idx = nullptr;    ///< the island's hire count of its kind
  Hiring* hiring = nullptr;       ///< the hiring that sold it, which takes it back on offer
  int cust = 0;                   ///< price paid
  bool Recruit = true;            ///< false on the guard template

  /// Remembers the hiring that sold it as `kind` for `cust`: its current island's balance and hire count.
  void InitRe(Hiring& hiring, HireKind kind, int cust);
  /// Gives the price back to `coins` and the unit back to the hiring's offer (Hiring::GiveBack). The hire count
  /// only counts units handed over to an unlock, so it stays.
  void DesThis();
  void GameWait();
  void GameMove();
  void GameDress();
  void NormalBorn();
  void GameDalgona();

  std::string_view WalkState() const override { return personstate::kWalking; }
  std::string_view IdleState() const override { return personstate::kIdle; }
  bool IsRecruit() const override { return Recruit; }
  void OnAvatarClear() override { DesThis(); }
  void OnJoinAvatar(PlayerController& avatar) override;

  void Update() override;

private:
  eng::Ref<eng::Transform> leader_;  ///< the avatar it joined; it takes up its heading
};

}  // namespace GGame
