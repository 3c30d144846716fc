#pragma once
// HeapUse: what the program holds on its C++ heap, counted by the program's own operator new and delete (the
// desktop build without sanitizers; elsewhere nothing is counted). Every C++ allocation in the process counts,
// so the figure is an upper bound of the game's own: the GL driver's C++ parts (a software rasteriser's shader
// compiler) are in it too, its C parts are not. The windowed game logs it with its frame times at the end.
#include <cstddef>
#include <string>

namespace app {

struct HeapUse {
  std::size_t now = 0;   ///< bytes held
  std::size_t peak = 0;  ///< the most held at once since the start
  std::size_t allocations = 0;  ///< blocks taken since the start (a benchmark shows a steady frame's share)
  bool counted = false;  ///< false when this build does not count

  static HeapUse Read();
  /// One line for the log: the heap now and at its peak, and the store's own heap.
  static std::string Describe();
};

}  // namespace app
