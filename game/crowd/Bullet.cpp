/*
 * Moves the bullet each frame and ends its flight by a timer; no collision is tested, so the hit
 * depends on time alone.
 */
#include "game/crowd/Bullet.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/crowd/GamePerson.h"

namespace GGame {

void Bullet::OnEnable() {
  // Enabling the bullet again must not schedule a second hit.
  if (scheduled_) return;
  scheduled_ = true;
  Invoke(kDestroySelfCall, kFlightSeconds, [this] { DestroySelf(); });
}

void Bullet::Update() { transform().Translate(transform().forward() * Speed * eng::Time::deltaTime()); }

void Bullet::DestroySelf() {
  if (GamePerson* target = gamePerson.Get()) {
    target->DesGamSelf();
    for (auto& blood : target->DeathBlood)
      if (eng::GameObject* b = blood.Get()) b->SetActive(true);
  }
  eng::Destroy(gameObject());
}

}  // namespace GGame
