#include "game/crowd/BusStop.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Trace.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/TweenManager.h"
#include "game/core/Game.h"
#include "game/crowd/Bus.h"
#include "game/crowd/NormalPerson.h"
#include "game/crowd/PlayerController.h"
#include "game/crowd/Recruiter.h"
#include "game/crowd/ZoneContact.h"
#include "game/economy/HirePop.h"
#include "game/economy/UnlockMoment.h"

namespace GGame {

namespace {
constexpr float kRecruiterWalkSeconds = 0.5f;
// Openings after which an island's port shows: more than 5 on the first island, more than 8 on the second.
constexpr int kIsland1Openings = 5;
constexpr int kIsland2Openings = 8;

bool All(std::initializer_list<const BoolAttrValue*> flags) {
  for (const BoolAttrValue* f : flags)
    if (!f->Value()) return false;
  return true;
}
}  // namespace

// --- start-up

void BusStop::Start() {
  num = NumNeed;
  const glm::vec3 p = transform().position();
  if (islandNum == 0 || islandNum == 2) {
    startpos = p + glm::vec3(20, -0.3f, -12);
    PerSonPos = startpos + glm::vec3(-20, 0, 3);
  } else if (islandNum == 1) {
    startpos = p + glm::vec3(12, -0.3f, 20);
    PerSonPos = startpos + glm::vec3(-3, 0, -20);
  }
  if (!anim) anim = gameObject().GetComponent<eng::Animator>();
  if (eng::Animator* a = anim.Get()) a->setEnabled(false);
  // The queue exists before the first bus is sent, so an unlocked stop sends one at once.
  AddLocations();
  Init();
  setUp_ = true;
}

void BusStop::OnEnable() {
  // Showing the island again restarts the buses its deactivation stopped; the set-up above stays done.
  if (setUp_ && Unlocked()) StartBuses();
}

void BusStop::AddLocations() {
  normals.assign(kSlotCount, {});
  locations.clear();
  for (int i = 0; i < kSlotCount; ++i) locations.emplace_back(i * 0.02f - 0.065f, 0, 0);
}

// --- flag and look

bool BusStop::Prerequisite() const {
  User& u = Game::User();
  switch (BusStopIdx) {
    case 2: return u.UnLockDalgona1.Value();
    case 4: return All({&u.UnLockDorm2_1, &u.UnLockBustop2_1, &u.UnLockBridge2_1});
    case 5: return u.UnLockDalgona2_1.Value();
    case 7: return u.UnLockDalgona3_1.Value();
    case 8: return u.UnLockWooden3_1.Value();
    default: return true;
  }
}

BoolAttrValue* BusStop::GetBool() {
  BoolAttrValue* flag = Game::User().BusStopUnlock(BusStopIdx);
  if (!flag) return nullptr;
  const bool unlocked = flag->Value();
  const bool head = !unlocked && Prerequisite();
  SetShown(Head, head);
  if (eng::render::TextMesh* label = Numb.Get()) SetShown(&label->gameObject(), head);
  SetShown(Zone, unlocked || head);
  return flag;
}

bool BusStop::Unlocked() {
  const BoolAttrValue* flag = GetBool();
  return flag && flag->Value();
}

void BusStop::Init() {
  if (Unlocked()) {
    if (eng::Animator* a = anim.Get()) a->setEnabled(false);
    Reveal();
    StartBuses();
    return;
  }
  if (eng::render::TextMesh* label = Numb.Get()) label->text = std::to_string(NumNeed);
  SetShown(BusStopSelf, false);
  SetShown(Charactor, false);
}

void BusStop::Reveal() {
  SetShown(BusStopSelf, true);
  SetShown(Charactor, true);
}

bool BusStop::HandleAnimationEvent(std::string_view handler) {
  if (handler != kRevealEvent) return false;
  Reveal();
  return true;
}

void BusStop::Update() {
  if (Unlocked()) return;
  Init();
  HirePop* panel = HirePop::Current();
  if (canadd && panel && Shown(Head)) {
    canadd = false;
    panel->SetRecuCanBuy(panel->RecuCanBuy() + NumNeed);
  }
}

// --- queue

int BusStop::GetStopNormalIdx() const {
  for (size_t i = 0; i < normals.size(); ++i)
    if (!normals[i]) return static_cast<int>(i);
  return -1;
}

int BusStop::GetStopNormalLast() const {
  for (int i = static_cast<int>(normals.size()) - 1; i >= 0; --i)
    if (const NormalPerson* p = normals[static_cast<size_t>(i)].Get(); p && p->NormalType == NormalType::Wait) return i;
  return -1;
}

void BusStop::Reserve(int slot, NormalPerson& person) { normals.at(static_cast<size_t>(slot)) = &person; }

void BusStop::Arrived() {
  if (GetStopNormalIdx() < 0) SetShown(FullMark, true);
}

// --- buses

void BusStop::StartBuses() {
  if (!IsRoutineRunning(kMoveNormalRoutine)) StartRoutine(kMoveNormalRoutine, MoveNormal());
}

eng::Routine BusStop::MoveNormal() {
  if (!Unlocked()) co_return;
  for (;;) {
    if (GetStopNormalIdx() >= 0) SendBus();
    co_await eng::Wait(kBusInterval);
  }
}

void BusStop::SendBus() {
  eng::GameObject* made = bus ? bus(&transform()) : nullptr;
  if (!made) return;
  // Buses drive along -x to the stop on islands 1 and 3, along -z on island 2.
  made->transform().setEulerAngles(glm::vec3(0, islandNum == 1 ? 180.0f : -90.0f, 0));
  // The template is sized in world units; the stop's own scale must not enlarge it.
  made->transform().setLocalScale(glm::vec3(1.0f) / transform().lossyScale());
  made->transform().setPosition(startpos);
  if (Bus* b = made->GetComponent<Bus>()) {
    b->stop = this;
    b->PerSonPos = PerSonPos;
    b->island = island;
  }
}

// --- avatar contact

void BusStop::OnTriggerEnter(eng::Collider& other) {
  PlayerController* avatar = AvatarOf(other);
  if (!avatar || !Shown(Zone)) return;
  if (Unlocked()) {
    StartRoutine(kPlayerRoutine, PlayerNoraml(avatar));
  } else if (GuideAllows(1) && !PayingIn()) {
    StartRoutine(kUnlockRoutine, UnlockStop(avatar));
  }
}

void BusStop::OnTriggerExit(eng::Collider& other) {
  if (AvatarOf(other)) StopRoutine(kPlayerRoutine);
}

eng::Routine BusStop::PlayerNoraml(eng::Ref<PlayerController> avatar) {
  for (;;) {
    const int last = GetStopNormalLast();
    if (last >= 0) {
      if (!GuideAllows(2)) co_return;
      PlayerController* taker = avatar.Get();
      NormalPerson* person = normals[static_cast<size_t>(last)].Get();
      if (taker && taker->AddNormalPerson(*person)) {
        normals[static_cast<size_t>(last)] = nullptr;
        SetShown(FullMark, false);
      }
    }
    co_await eng::Wait(kHandOverSeconds);
  }
}

// --- pay-in

eng::Routine BusStop::UnlockStop(eng::Ref<PlayerController> avatar) {
  for (;;) {
    // Recruiters already walking in count as spent, so exactly NumNeed are taken.
    if (NumNeed - walking_ <= 0) co_return;
    PlayerController* giver = avatar.Get();
    const int entry = giver ? giver->GetLastrecruitersIdx(true) : -1;
    if (entry < 0) co_return;
    SpendRecruiter(*giver, entry);
    co_await eng::Wait(kHandOverSeconds);
  }
}

void BusStop::SpendRecruiter(PlayerController& avatar, int entry) {
  auto* unit = dynamic_cast<Recruiter*>(avatar.TakeAway(avatar.recruiters[static_cast<size_t>(entry)]));
  if (!unit) return;
  Cust += unit->cust;
  ++walking_;
  eng::Tweens::Kill(unit->transform());
  eng::Ref<BusStop> self = this;
  eng::Ref<Recruiter> spent = unit;
  eng::Tweens::Move(unit->transform(), transform().position(), kRecruiterWalkSeconds).OnComplete([self, spent] {
    if (Recruiter* r = spent.Get()) eng::Destroy(r->gameObject());
    if (BusStop* stop = self.Get()) stop->RecruiterArrived();
  });
}

void BusStop::RecruiterArrived() {
  --walking_;
  NumNeed -= 1;
  if (NumNeed > 0) {
    if (eng::render::TextMesh* label = Numb.Get()) {
      label->text = std::to_string(NumNeed);
      SetShown(&label->gameObject(), true);
    }
    return;
  }
  CompleteUnlock();
}

void BusStop::CompleteUnlock() {
  BoolAttrValue* flag = GetBool();
  if (!flag || flag->Value()) return;  // completes once
  // Flag, hire count, banked balance, island counter and guide step stand or fall together.
  eng::PreferenceTransaction together(eng::Prefs());
  if (eng::Animator* a = anim.Get()) {
    a->setEnabled(true);
    a->Play(kUnlockState);
  } else {
    Reveal();
  }
  flag->SetValue(true);
  if (HirePop* panel = HirePop::Current()) {
    panel->GetRecus().SetValue(panel->GetRecus().Value() + num);
    panel->GetCoins_1().SetValue(panel->GetCoins_1().Value() - Cust);
  }
  num = 0;
  Cust = 0;
  CountIslandProgress();
  if (!GuideFinished()) {
    if (GuideStep() == 1) SetGuideStep(2);
    if (HirePop* panel = HirePop::Current()) {
      panel->ismax = false;
      panel->InitGruad();
    }
  }
  eng::Trace::Event("unlock", {{"kind", "BusStop"}, {"idx", BusStopIdx}, {"island", islandNum + 1}});
  CelebrateUnlock(transform().position());
  GetBool();
  StartBuses();
}

void BusStop::CountIslandProgress() {
  User& u = Game::User();
  if (BusStopIdx < 3) u.UnlockIsland1count.SetValue(u.UnlockIsland1count.Value() + 1);
  else if (BusStopIdx <= 5) u.UnlockIsland2count.SetValue(u.UnlockIsland2count.Value() + 1);
  if (u.UnlockIsland1count.Value() > kIsland1Openings) revealPort_.RevealPort(0);
  if (u.UnlockIsland2count.Value() > kIsland2Openings) revealPort_.RevealPort(1);
}

}  // namespace GGame
