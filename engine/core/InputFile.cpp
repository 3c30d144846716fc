/*
 * Reads a file into memory up to a byte cap, and scans JSON text for depth and number range in one
 * pass without building a document. ReadInputFile reports failure through a null result and its
 * error argument, CheckJsonText through a non-empty string. Neither checks JSON syntax.
 */
#include "engine/core/InputFile.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>

namespace eng {

namespace {

std::string CapText(std::size_t cap) {
  if (cap % (std::size_t{1} << 20) == 0) return std::to_string(cap >> 20) + " MiB";
  return std::to_string(cap) + " bytes";
}

bool IsNumberChar(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

}  // namespace

std::optional<std::string> ReadInputFile(const std::filesystem::path& path, std::size_t cap, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot be read";
    return std::nullopt;
  }
  // Read one byte past the cap, in chunks: sizes of devices and pipes are not known in advance.
  std::string text;
  constexpr std::size_t kChunk = 64 * 1024;
  // With a cap of 1 MiB, 16 full chunks equal the cap and the loop goes round once more: one
  // further byte refuses the file, none accepts it. Memory stays within one chunk of the cap.
  while (in && text.size() <= cap) {
    const std::size_t before = text.size();
    text.resize(before + kChunk);
    in.read(text.data() + before, static_cast<std::streamsize>(kChunk));
    text.resize(before + static_cast<std::size_t>(in.gcount()));
  }
  if (text.size() > cap) {
    error = "is larger than the limit of " + CapText(cap);
    return std::nullopt;
  }
  // Tests bad() rather than fail(), because the short read at the end of a normal file sets
  // failbit too.
  if (in.bad()) {
    error = "cannot be read";
    return std::nullopt;
  }
  return text;
}

std::string CheckJsonText(std::string_view text, int maxDepth) {
  int depth = 0, line = 1;
  bool inString = false, escaped = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') ++line;
    // Brackets and digits inside a string do not count, and an escaped quote does not end it.
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth)
        return "line " + std::to_string(line) + ": nesting deeper than " + std::to_string(maxDepth) + " levels";
    } else if (c == ']' || c == '}') {
      --depth;
    } else if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
      std::size_t end = i;
      while (end < text.size() && IsNumberChar(text[end])) ++end;
      // Copied because strtod needs a terminating null, which a string_view does not promise;
      // 1e999 comes back as infinity.
      const std::string number(text.substr(i, end - i));
      if (!std::isfinite(std::strtod(number.c_str(), nullptr)))
        return "line " + std::to_string(line) + ": the number " + number.substr(0, 40) + " is out of range";
      // Steps back one because the loop's ++i follows.
      i = end - 1;
    }
  }
  return {};
}

}  // namespace eng
