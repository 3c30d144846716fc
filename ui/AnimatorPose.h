#pragma once
// The two ways screens drive an animator state: replay it from its start, or jump to its last frame so no
// transition is seen. A null animator does nothing.
#include <string_view>

namespace eng {
class Animator;
}  // namespace eng

namespace GGame {

void PlayFromStart(eng::Animator* animator, std::string_view state);
void ShowFinalPose(eng::Animator* animator, std::string_view state);

}  // namespace GGame
