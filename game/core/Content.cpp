/*
 * Reads content files and turns their entries into checked values. ReadContentJson takes a file
 * through reading, a text check and parsing, and ReadWholeNumber then picks single entries out of
 * the resulting document. Bad input is reported through an empty or false result, with the reason
 * in the caller's ContentError where there is one.
 */
#include "game/core/Content.h"

#include "engine/core/InputFile.h"

namespace GGame {

std::filesystem::path& ContentRoot() {
  static std::filesystem::path root = CROWD_CONTENT_DIR;
  return root;
}

std::optional<glm::vec4> ParseColor(const nlohmann::json& value) {
  if (!value.is_string()) return std::nullopt;
  const std::string text = value.get<std::string>();
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  glm::vec4 color{1.0f};
  for (size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
    const std::string pair = text.substr(i, 2);
    // Checked first because std::stoi would accept a pair such as "+F" and would throw on one
    // without digits.
    if (pair.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return std::nullopt;
    color[static_cast<int>(channel)] = static_cast<float>(std::stoi(pair, nullptr, 16)) / 255.0f;
  }
  return color;
}

std::optional<nlohmann::json> ReadContentJson(const std::string& relativePath, ContentError& error) {
  const std::filesystem::path file = ContentRoot() / relativePath;
  // Filled in before reading, so error holds the path even on success; callers must go by the
  // returned value.
  error = {file.string(), "", ""};
  const std::optional<std::string> text = eng::ReadInputFile(file, eng::kMaxDocumentBytes, error.what);
  if (!text) return std::nullopt;
  if (std::string problem = eng::CheckJsonText(*text); !problem.empty()) {
    error.what = "is not usable JSON (" + problem + ")";
    return std::nullopt;
  }
  nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded()) {
    error.what = "is not valid JSON";
    return std::nullopt;
  }
  return doc;
}

bool ReadWholeNumber(const nlohmann::json& doc, const std::string& relativePath, const char* key, int low, int high,
                     int& out, ContentError& error) {
  const auto it = doc.find(key);
  // Compared in 64 bits, so 4294967297 is refused instead of narrowing to 1. A value written 5.0
  // is refused too, as it is stored as a float.
  if (it == doc.end() || !it->is_number_integer() || it->get<int64_t>() < low || it->get<int64_t>() > high) {
    error = {(ContentRoot() / relativePath).string(), std::string("/") + key,
             "expected a whole number from " + std::to_string(low) + " to " + std::to_string(high)};
    return false;
  }
  out = it->get<int>();
  return true;
}

}  // namespace GGame
