#include "ui/TouchPad.h"

#include "game/core/GamePlay.h"

namespace GGame {

void TouchPad::OnPointerDown(const eng::ui::PointerEventData& e) {
    if (GamePlay* game = GamePlay::Instance()) game->OnPointerDown(e.pointerId, e.position);
}

void TouchPad::OnPointerUp(const eng::ui::PointerEventData& e) {
    if (GamePlay* game = GamePlay::Instance()) game->OnPointerUp(e.pointerId, e.position);
}

void TouchPad::OnDrag(const eng::ui::PointerEventData& e) {
    if (GamePlay* game = GamePlay::Instance()) game->OnDrag(e.pointerId, e.position);
}

}  // namespace GGame
