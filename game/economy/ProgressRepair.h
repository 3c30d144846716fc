#pragma once
// ProgressRepair: the profile's derived counters, checked against its unlock flags at start-up. The first and
// second islands' progress counters count their open buildings (the third's counts nothing); each island's
// recruiter count is what its open stops needed, its guard count what its open dorms and rooms needed. A store
// that a kill between separate commits left out of step (before openings were one commit) is set right here,
// with one log line per counter repaired; a store in step is not written.
namespace GGame {

class IslandMan;

/// Runs the check over the built islands, whose buildings' NumNeed is still the content's.
void RepairProgress(const IslandMan& islands);

}  // namespace GGame
