/*
 * Builds tiny Ogg streams in memory and checks how IsOgg and ReadOggSeconds treat them. PutPage
 * appends one page to a byte vector, Ogg chains four pages into a stream, and the tests read it
 * whole or damage it first. The damage relies on byte offsets, so page layout and tests must
 * change together.
 */
#include "engine/audio/OggFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace eng {
namespace {

/// One Ogg page with a single packet `body` ending at sample `granule`.
void PutPage(std::vector<uint8_t>& b, uint64_t granule, const std::vector<uint8_t>& body) {
  b.insert(b.end(), {'O', 'g', 'g', 'S', 0, 0});
  for (int i = 0; i < 8; ++i) b.push_back(static_cast<uint8_t>(granule >> (8 * i)));
  b.resize(b.size() + 12);  // serial, sequence, checksum
  b.push_back(1);
  // A single lacing value covers the packet, so the body must stay under 255 bytes; 255 would mean
  // the packet continues.
  b.push_back(static_cast<uint8_t>(body.size()));
  b.insert(b.end(), body.begin(), body.end());
}

/// A Vorbis stream at `rate` whose last page ends at sample `samples`; a middle page ends no packet.
std::vector<uint8_t> Ogg(uint32_t rate, uint64_t samples) {
  std::vector<uint8_t> id = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 1};
  // The rate fills bytes 12 to 15 of the packet, low byte first.
  for (int i = 0; i < 4; ++i) id.push_back(static_cast<uint8_t>(rate >> (8 * i)));
  id.resize(30);
  std::vector<uint8_t> b;
  PutPage(b, 0, id);
  PutPage(b, samples / 2, std::vector<uint8_t>(40));
  PutPage(b, ~uint64_t{0}, std::vector<uint8_t>(40));
  PutPage(b, samples, std::vector<uint8_t>(20));
  return b;
}

TEST(OggFile, ReadsTheLengthFromTheLastPage) {
  std::string error;
  // 55125 samples at 22050 per second give 2.5 s.
  const std::vector<uint8_t> stream = Ogg(22050, 44100 + 11025);
  EXPECT_TRUE(IsOgg(stream));
  const auto seconds = ReadOggSeconds(stream, error);
  ASSERT_TRUE(seconds) << error;
  EXPECT_DOUBLE_EQ(*seconds, 2.5);
}

TEST(OggFile, RefusesWhatIsNotAWholeVorbisStream) {
  std::vector<uint8_t> cut = Ogg(22050, 1000);
  cut.resize(cut.size() - 5);
  std::vector<uint8_t> notVorbis = Ogg(22050, 1000);
  // The page header takes 28 bytes, so index 29 is the 'v' of "vorbis".
  notVorbis[29] = 'X';
  std::vector<uint8_t> noRate = Ogg(0, 1000);
  const std::vector<uint8_t> wav = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
  const struct {
    const char* name;
    const std::vector<uint8_t>& bytes;
    const char* reason;
  } cases[] = {{"cut short", cut, "cut short"},
               {"another codec", notVorbis, "not an Ogg Vorbis"},
               {"no rate", noRate, "no sample rate"},
               {"a WAV", wav, "not an Ogg"}};
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ReadOggSeconds(c.bytes, error)) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
}

}  // namespace
}  // namespace eng
