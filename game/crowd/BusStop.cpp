#include "game/crowd/BusStop.h"

#include <string>

#include "audio/ActFeedback.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Trace.h"
#include "engine/core/TweenManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/TextMesh.h"
#include "game/core/Hiring.h"
#include "game/core/PlayerController.h"
#include "game/core/Progression.h"
#include "game/core/Tutorial.h"
#include "game/crowd/Bus.h"
#include "game/crowd/NormalPerson.h"
#include "game/crowd/Recruiter.h"
#include "game/crowd/UnlockMoment.h"
#include "game/crowd/ZoneContact.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"

namespace GGame {

namespace {

const BusRoad* Road(int islandNum) {
  const IslandRules* island = Rules().Island(islandNum + 1);
  return island ? &island->road : nullptr;
}
}  // namespace

// --- start-up

void BusStop::Start() {
  CountFrom(NumNeed);
  const glm::vec3 p = transform().position();
  if (const BusRoad* road = Road(islandNum)) {
    startpos = p + road->from;
    PerSonPos = startpos + road->getOff;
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
  normals.Reset(kSlotCount);
  locations.clear();
  for (int i = 0; i < kSlotCount; ++i) locations.emplace_back(i * 0.02f - 0.065f, 0, 0);
}

// --- flag and look

bool BusStop::Prerequisite() const { return OpeningOffered(OpeningKind::BusStop, BusStopIdx); }

BoolAttrValue* BusStop::GetBool() {
  BoolAttrValue* flag = OpeningFlag(OpeningKind::BusStop, BusStopIdx);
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
  if (!NeedOffered() && Shown(Head)) {
    canadd = false;
    hiring_.AddNeeded(HireKind::Recruiter, NumNeed);
  }
}

// --- queue

int BusStop::GetStopNormalIdx() const { return normals.FirstEmpty(); }

int BusStop::GetStopNormalLast() const { return normals.LastWaiting(); }

void BusStop::Reserve(int slot, NormalPerson& person) { normals.Reserve(slot, person); }

void BusStop::Arrived() {
  ActFeedback::Play(Act::BusArrival);
  if (normals.FirstEmpty() < 0) SetShown(FullMark, true);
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
  if (const BusRoad* road = Road(islandNum)) made->transform().setEulerAngles(glm::vec3(0, road->yaw, 0));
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
  } else if (tutorial_.Allows(TutorialStep::OpenBusStop) && !PayingIn()) {
    StartPayIn(avatar, true);
  }
}

// The avatar that opened the stop stands in it already: the hand-over starts while it stays, as on entering.
void BusStop::OnTriggerStay(eng::Collider& other) {
  PlayerController* avatar = AvatarOf(other);
  if (avatar && Shown(Zone) && !IsRoutineRunning(kPlayerRoutine) && Unlocked())
    StartRoutine(kPlayerRoutine, PlayerNoraml(avatar));
}

void BusStop::OnTriggerExit(eng::Collider& other) {
  if (AvatarOf(other)) StopRoutine(kPlayerRoutine);
}

eng::Routine BusStop::PlayerNoraml(eng::Ref<PlayerController> avatar) {
  return HandOverBeat(kHandOverSeconds, [this, avatar] {
    const int last = normals.LastWaiting();
    if (last < 0) return true;
    if (!tutorial_.Allows(TutorialStep::TakePeople)) return false;
    PlayerController* taker = avatar.Get();
    NormalPerson* person = normals[static_cast<size_t>(last)].Get();
    if (taker && taker->AddNormalPerson(*person)) {
      normals.HandOver(last);
      SetShown(FullMark, false);
    }
    return true;
  });
}

// --- pay-in

void BusStop::ShowNeedLeft(int left) { WriteNeed(Numb.Get(), left); }

bool BusStop::PayInDone() {
  const BoolAttrValue* flag = GetBool();
  return !flag || flag->Value();
}

void BusStop::CompletePayIn() {
  if (eng::Animator* a = anim.Get()) {
    a->setEnabled(true);
    a->Play(kUnlockState);
  } else {
    Reveal();
  }
  if (BoolAttrValue* flag = OpeningFlag(OpeningKind::BusStop, BusStopIdx)) flag->SetValue(true);
  Settle(&hiring_.HireCount(HireKind::Recruiter), &hiring_.Banked());
  CountIslandProgress();
  if (!tutorial_.Finished()) {
    tutorial_.Advance(TutorialStep::OpenBusStop, TutorialStep::TakePeople);
    hiring_.OpenRow(HireKind::Guard);
  }
  eng::Trace::Event("unlock", {{"kind", "BusStop"}, {"idx", BusStopIdx}, {"island", islandNum + 1}});
  CelebrateUnlock(transform().position());
  GetBool();
  StartBuses();
}

void BusStop::CountIslandProgress() {
  const OpeningRule* rule = Rules().Opening(OpeningKind::BusStop, BusStopIdx);
  if (IntAttrValue* counter = rule ? rule->Counter() : nullptr) counter->SetValue(counter->Value() + 1);
  for (const IslandRules& island : Rules().islands)
    if (island.WayOpen()) revealPort_.RevealPort(island.island - 1);
}

}  // namespace GGame
