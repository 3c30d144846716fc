#pragma once
// WavFile: reads the header of a RIFF/WAVE file (PCM) to learn its length, so every backend times clips alike.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace eng {

struct WavInfo {
  int sampleRate = 0;
  int channels = 0;
  int bitsPerSample = 0;
  uint32_t dataBytes = 0;
  double seconds() const;
};

/// The format and length of a WAV image; nothing, with the reason in `error`, when it is not a PCM WAV.
std::optional<WavInfo> ReadWavInfo(std::span<const uint8_t> bytes, std::string& error);

}  // namespace eng
