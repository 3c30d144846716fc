#pragma once
// Rect: an axis-aligned rectangle given by its lower-left corner and its size.

namespace GGame {

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  bool operator==(const Rect&) const = default;
};

}  // namespace GGame
