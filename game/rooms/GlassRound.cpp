/*
 * Drives one contestant over the glass by two routines, one that jumps and one that falls. The
 * jump routine starts a tween, the tween's end judges the landing, and a broken landing starts the
 * fall and stops the jumping. The jump count and the falling flag live in the round, so Resume
 * picks up the right routine where the crossing stood.
 */
#include "game/rooms/GlassRound.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TweenManager.h"
#include "game/crowd/CashRoom.h"
#include "game/crowd/GamePerson.h"

namespace GGame {

namespace {
constexpr float kJumpSeconds = 0.5f;
constexpr float kJumpPause = 1.0f;
constexpr float kRemoveDelay = 1.0f;
}  // namespace

GlassRound::GlassRound(std::vector<eng::Ref<eng::Transform>> tr1, std::vector<eng::Ref<eng::Transform>> tr2,
                       eng::Ref<CashRoom> bridge)
    : row1_(std::move(tr1)), row2_(std::move(tr2)), bridge_(bridge) {}

void GlassRound::Resume(GamePerson& person) {
  if (falling_) person.StartRoutine(Luo(person, bridge_));
  else stepping_ = person.StartRoutine(MoveNextGlass(person, row1_, row2_, bridge_));
}

void GlassRound::Fall(GamePerson& person) {
  falling_ = true;
  Resume(person);
}

// The routines run on the contestant, which owns this round: both outlive them.
eng::Routine GlassRound::MoveNextGlass(GamePerson& person, std::vector<eng::Ref<eng::Transform>> tr1,
                                       std::vector<eng::Ref<eng::Transform>> tr2, eng::Ref<CashRoom> bridge) {
  for (;;) {
    const auto& row = eng::Random::value() < 0.5f ? tr1 : tr2;
    person.GameJump();
    const size_t at = static_cast<size_t>(jumps_);
    const eng::Transform* glass = at < row.size() ? row[at].Get() : nullptr;
    jumps_ += 1;
    if (!glass) {
      // A row that ends early has nothing to land on.
      Fall(person);
      co_return;
    }
    eng::Ref<GamePerson> self = &person;
    // A live contestant still owns this round.
    eng::Tweens::Move(person.transform(), glass->position(), kJumpSeconds).OnComplete([this, self, bridge] {
      if (GamePerson* me = self.Get()) Landing(*me, bridge);
    });
    // The pause outlasts the 0.5 s jump, so the landing is judged before the next jump is due.
    co_await eng::Wait(kJumpPause);
  }
}

void GlassRound::Landing(GamePerson& person, eng::Ref<CashRoom> bridge) {
  person.GameWait();
  // Surviving three even draws has a chance of 1 in 8; at the fourth landing jumps_ is 4 and the
  // draw is skipped.
  if (jumps_ <= kLuckyLandings && eng::Random::value() < 0.5f) return;
  bridge_ = bridge;
  Fall(person);
  person.StopRoutine(stepping_);
}

eng::Routine GlassRound::Luo(GamePerson& person, eng::Ref<CashRoom> bridge) {
  while (person.transform().position().y > 0) {
    // Falls 10 units a second whatever the frame rate, so 5 units take about 0.5 s.
    person.transform().Translate(glm::vec3(0, -kFallSpeed * eng::Time::deltaTime(), 0));
    co_await eng::NextFrame();
  }
  person.PayOnce(bridge.Get());
  co_await eng::Wait(kRemoveDelay);
  eng::Destroy(person.gameObject());
}

}  // namespace GGame
