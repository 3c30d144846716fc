#include "engine/audio/OggFile.h"

#include <cstring>

namespace eng {
namespace {

constexpr size_t kPageHeader = 27;  // "OggS", version, flags, granule (8), serial, sequence, checksum, segments

uint64_t ReadU64(const uint8_t* p) {
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}
uint32_t ReadU32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

}  // namespace

bool IsOgg(std::span<const uint8_t> bytes) { return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0; }

std::optional<double> ReadOggSeconds(std::span<const uint8_t> bytes, std::string& error) {
  // The first page holds the identification packet: 0x01 "vorbis", version (4), channels (1), sample rate (4).
  if (!IsOgg(bytes) || bytes.size() < kPageHeader) {
    error = "not an Ogg file";
    return std::nullopt;
  }
  const size_t packet = kPageHeader + bytes[26];
  if (packet + 16 > bytes.size() || bytes[packet] != 1 || std::memcmp(bytes.data() + packet + 1, "vorbis", 6) != 0) {
    error = "not an Ogg Vorbis stream";
    return std::nullopt;
  }
  const uint32_t rate = ReadU32(bytes.data() + packet + 12);
  // Pages follow each other whole; the last one's granule position is the number of samples per channel.
  uint64_t samples = 0;
  size_t at = 0;
  while (at + kPageHeader <= bytes.size() && std::memcmp(bytes.data() + at, "OggS", 4) == 0) {
    const size_t segments = bytes[at + 26];
    if (at + kPageHeader + segments > bytes.size()) break;
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i) body += bytes[at + kPageHeader + i];
    const size_t next = at + kPageHeader + segments + body;
    if (next > bytes.size()) break;
    const uint64_t granule = ReadU64(bytes.data() + at + 6);
    if (granule != ~uint64_t{0}) samples = granule;  // all ones: no packet ends on this page
    at = next;
  }
  if (at != bytes.size() || rate == 0) {
    error = rate == 0 ? "no sample rate" : "the stream is cut short";
    return std::nullopt;
  }
  return static_cast<double>(samples) / rate;
}

}  // namespace eng
