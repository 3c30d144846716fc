/*
 * Walks the chunks of a WAV image until it reaches the sample data and reports the format and data
 * size, without decoding samples. The format chunk has to come before the data chunk, and the walk
 * ends at the first data chunk.
 */
#include "engine/audio/WavFile.h"

#include <cstring>

namespace eng {

namespace {

uint32_t ReadU32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

double WavInfo::seconds() const {
  const int frameBytes = channels * bitsPerSample / 8;
  if (sampleRate <= 0 || frameBytes <= 0) return 0;
  // Counts whole frames only: 176400 bytes of 16-bit stereo are 44100 frames, 1 second at 44100
  // Hz.
  return static_cast<double>(dataBytes / static_cast<uint32_t>(frameBytes)) / sampleRate;
}

std::optional<WavInfo> ReadWavInfo(std::span<const uint8_t> bytes, std::string& error) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    error = "not a RIFF/WAVE file";
    return std::nullopt;
  }
  WavInfo info;
  bool haveFormat = false;
  size_t at = 12;
  // Chunks are (id, size, body) with bodies padded to an even length.
  while (at + 8 <= bytes.size()) {
    const uint8_t* chunk = bytes.data() + at;
    const uint32_t size = ReadU32(chunk + 4);
    const size_t body = at + 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16 || body + 16 > bytes.size()) break;
      if (ReadU16(chunk + 8) != 1) {
        error = "only uncompressed PCM is supported";
        return std::nullopt;
      }
      info.channels = ReadU16(chunk + 10);
      info.sampleRate = static_cast<int>(ReadU32(chunk + 12));
      info.bitsPerSample = ReadU16(chunk + 22);
      // A rate above the int range turns negative in the cast above and is refused here as well.
      haveFormat = info.channels > 0 && info.sampleRate > 0 && info.bitsPerSample > 0;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) break;
      if (body + size > bytes.size()) {
        error = "the sample data is cut short";
        return std::nullopt;
      }
      info.dataBytes = size;
      return info;
    }
    // The pad byte is not counted in size: a body of 5 bytes moves the walk on by 6.
    at = body + size + (size & 1u);
  }
  error = haveFormat ? "no sample data" : "no valid format chunk";
  return std::nullopt;
}

}  // namespace eng
