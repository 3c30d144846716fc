/*
 * Builds small WAV images in memory and checks what ReadWavInfo makes of them: the length and
 * sample rate of a good one, and the exact error text for each kind of bad one. Wav makes a valid
 * image by default, and the bad cases change its arguments or damage its bytes.
 */
#include "engine/audio/WavFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace eng {
namespace {

// Lowest byte first, as RIFF requires: 0x12345678 is stored as 78 56 34 12.
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
void PutId(std::vector<uint8_t>& b, const char* id) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(id[i]));
}

/// A mono 16-bit PCM image with `dataBytes` of samples; format 1 is PCM.
std::vector<uint8_t> Wav(uint32_t dataBytes, uint16_t format = 1, uint32_t declaredBytes = 0) {
  std::vector<uint8_t> b;
  PutId(b, "RIFF");
  Put32(b, 36 + dataBytes);
  PutId(b, "WAVE");
  PutId(b, "LIST");  // an unrelated chunk with an odd size, padded
  Put32(b, 3);
  // The declared size of 3 leaves out the pad byte, so a reader has to skip 4 bytes to land on the
  // format chunk.
  b.insert(b.end(), {'a', 'b', 'c', 0});
  PutId(b, "fmt ");
  Put32(b, 16);
  Put16(b, format);
  Put16(b, 1);
  Put32(b, 8000);
  // Bytes per second: 8000 samples of one channel at 2 bytes each.
  Put32(b, 16000);
  Put16(b, 2);
  Put16(b, 16);
  PutId(b, "data");
  // A non-zero declaredBytes makes the header claim a size other than the one that follows; zero
  // keeps the two equal.
  Put32(b, declaredBytes ? declaredBytes : dataBytes);
  b.resize(b.size() + dataBytes);
  return b;
}

TEST(WavFile, ReadsTheLengthPastOtherChunks) {
  std::string error;
  const auto info = ReadWavInfo(Wav(4000), error);
  ASSERT_TRUE(info) << error;
  EXPECT_EQ(info->sampleRate, 8000);
  // 4000 bytes at 16000 bytes a second last 0.25 s.
  EXPECT_DOUBLE_EQ(info->seconds(), 0.25);
}

TEST(WavFile, RejectsWhatIsNotAPlayableWav) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* error;
  };
  std::vector<uint8_t> notRiff = Wav(100);
  std::memcpy(notRiff.data(), "RIFX", 4);
  std::vector<uint8_t> headerOnly = Wav(100);
  // 20 bytes hold the 12-byte RIFF header and the LIST chunk's id and size, so the magic passes
  // but no format chunk is found.
  headerOnly.resize(20);
  const Case cases[] = {
      {"empty", {}, "not a RIFF/WAVE file"},
      {"other magic", notRiff, "not a RIFF/WAVE file"},
      {"compressed", Wav(100, 2), "only uncompressed PCM is supported"},
      {"data cut short", Wav(100, 1, 5000), "the sample data is cut short"},
      {"header only", headerOnly, "no valid format chunk"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ReadWavInfo(c.bytes, error)) << c.what;
    EXPECT_EQ(error, c.error) << c.what;
  }
}

}  // namespace
}  // namespace eng
