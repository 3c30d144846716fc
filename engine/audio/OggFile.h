#pragma once
// OggFile: the length of an Ogg Vorbis image (the web build packs its sounds so), read from its identification
// header's sample rate and the last page's sample position, so it times clips as a WAV header does.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace eng {

/// True when the image starts like an Ogg stream.
bool IsOgg(std::span<const uint8_t> bytes);

/// The length in seconds of an Ogg Vorbis image; nothing, with the reason in `error`, when it is not a whole one.
std::optional<double> ReadOggSeconds(std::span<const uint8_t> bytes, std::string& error);

}  // namespace eng
