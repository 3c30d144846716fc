#pragma once
// PNG files of rendered frames.
#include <cstdint>
#include <string>
#include <vector>

namespace eng::render {

/// Writes RGBA8 pixels whose rows run bottom-up (as glReadPixels returns them) as a PNG, top row first.
/// False with `error` set when the size does not match the pixels or the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgbaBottomUp,
              std::string& error);

}  // namespace eng::render
