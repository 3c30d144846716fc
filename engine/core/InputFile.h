#pragma once
// Reading the files a player or a tool hands the game (content, settings, remote documents, recordings, scripts):
// each kind has a size cap, so a huge file or a device such as /dev/zero is refused instead of read until memory
// runs out, and JSON text is checked for nesting depth and out-of-range numbers before a parser sees it.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

/// Content files, settings, remote documents and scripts.
inline constexpr std::size_t kMaxDocumentBytes = std::size_t{1} << 20;
/// An input recording: hours of steady pointer moves.
inline constexpr std::size_t kMaxRecordingBytes = std::size_t{64} << 20;
/// Deeper than any document of ours; well inside what a recursive walk of a parsed document can take.
inline constexpr int kMaxJsonDepth = 32;

/// The whole file, or null with `error` saying why ("cannot be read", "is larger than the limit of 1 MiB").
/// The error does not name the file; callers put the path in front in the style of their messages.
std::optional<std::string> ReadInputFile(const std::filesystem::path& path, std::size_t cap, std::string& error);

/// Empty when `text` nests at most `maxDepth` arrays and objects and every number is finite; otherwise what is
/// wrong and its line ("line 3: nesting deeper than 32 levels", "line 1: the number 1e999 is out of range").
std::string CheckJsonText(std::string_view text, int maxDepth = kMaxJsonDepth);

}  // namespace eng
