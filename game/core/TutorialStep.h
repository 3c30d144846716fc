#pragma once
// The tutorial's steps, in the order the first island teaches them. Tutorial::Step() is one of them; each is
// ended by the action its name says, where that action happens.
namespace GGame {
namespace TutorialStep {

enum : int {
  HireRecruiters = 0,    ///< hire two recruiters (the second sets the step to OpenBusStop from any step)
  OpenBusStop = 1,       ///< hand them over at a locked bus stop
  TakePeople = 2,        ///< pick up two waiting people at the stop
  HireGuards = 3,        ///< hire the third guard
  OpenDorm = 4,          ///< hand guards over at a locked dorm
  DeliverPeople = 5,     ///< drop the last carried person into the dorm
  TakeContestants = 6,   ///< pick up two contestants at the dorm's exit
  HireMoreGuards = 7,    ///< hire the sixth guard
  OpenRedLightRoom = 8,  ///< hand guards over at the locked red-light room
  FirstCash = 9,         ///< the first cash bundle lands on a money table
  CollectCash = 10,      ///< touch the first money table: the tutorial ends
  Count = 11
};

}  // namespace TutorialStep
}  // namespace GGame
