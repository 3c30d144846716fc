/*
 * Polls each frame whether every island is open and shows or hides the offer to match; a press
 * plays the sound, then starts the season.
 */
#include "ui/SeasonButton.h"

#include "engine/core/GameObject.h"
#include "game/core/Progression.h"
#include "ui/ButtonBinding.h"
#include "ui/ScreenServices.h"

namespace GGame {

void SeasonButton::Awake() {
  BindButton(gameObject(), button_, *this, &SeasonButton::OnClick);
  if (Offer) Offer->SetActive(false);
}

void SeasonButton::Update() {
  const bool offered = EveryIslandOpen();
  // Touches the object only on a change.
  if (Offer && Offer->activeSelf() != offered) Offer->SetActive(offered);
}

void SeasonButton::OnClick() {
  ScreenServices::Current().PlayButtonSound();
  season_.Start();
}

}  // namespace GGame
