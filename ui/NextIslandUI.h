#pragma once
// The travel pop-up a gate opens. The screen manager spawns one copy and hands it the gate's values; the switch
// of island it performs comes with the islands.
#include "ui/UISingletonScreen.h"

namespace GGame {

class NextIslandUI : public UISingletonScreen<NextIslandUI> {
public:
    int IslandNum = 0;  ///< island the gate leads to, 1 to 3
    bool back = false;  ///< the gate leads back to an earlier island
};

}  // namespace GGame
