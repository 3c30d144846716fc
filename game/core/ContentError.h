#pragma once
// ContentError: what is wrong with a content file, told by the file, the offending entry and the fault, so a designer
// can find it. Its own header, so that units that only report content errors do not parse the JSON library.
#include <string>

namespace GGame {

struct ContentError {
  std::string path;   ///< the file
  std::string entry;  ///< JSON pointer of the offending entry ("" for the whole file)
  std::string what;
  /// "<path>: <entry>: <what>"
  std::string Message() const;
};

}  // namespace GGame
