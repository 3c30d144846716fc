#pragma once
// Opening: a building that opens once its need is paid in (a bus stop with recruiters, a dorm or a room with
// guards), as its unlock zone (OpeningZone) sees it. The building keeps its own look and routines; the zone runs
// the pay-in and completes the opening through the island-openings model.
#include "game/core/Progression.h"

namespace GGame {

class LockedLook;

class Opening {
public:
  /// Which opening of the content's rules this building is.
  virtual OpeningKind KindOfOpening() const = 0;
  virtual int Slot() const = 0;
  /// The units still needed (NumNeed); the zone counts it down.
  virtual int& NeedLeft() = 0;
  virtual LockedLook& Look() = 0;
  /// Whether it is open (or has no flag, so it can never open).
  virtual bool IsOpen() const = 0;
  /// What the building does itself once the opening is complete: its opening animation, its routines.
  virtual void ShowOpened() = 0;

protected:
  ~Opening() = default;
};

}  // namespace GGame
