#pragma once
// ZelmoGuard: a hired guard; unlock zones tell it from a recruiter by Recruit = false, set by its template.
#include "game/crowd/Recruiter.h"

namespace GGame {

class ZelmoGuard : public Recruiter {};

}  // namespace GGame
