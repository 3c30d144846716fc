#pragma once
// PortReveal: a stop that opens asks the island game to open the ways once enough of an island is open.
namespace GGame {

struct PortReveal {
  /// Checks the ways of island index 0 or 1 against its opening counter.
  virtual void RevealPort(int islandIndex) = 0;

protected:
  ~PortReveal() = default;
};

}  // namespace GGame
