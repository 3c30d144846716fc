#pragma once
// What every fuzz target shares: the input as text, and a quiet log so the fuzzer's own output stays readable.
#include <cstddef>
#include <cstdint>
#include <spdlog/spdlog.h>
#include <string>

namespace fuzz {

inline std::string Text(const uint8_t* data, size_t size) {
  static const bool quiet = (spdlog::set_level(spdlog::level::off), true);
  (void)quiet;
  return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz
