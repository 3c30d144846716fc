/*
 * Loads content documents in stages: read the file, check the text, then parse. Each stage that
 * fails returns nothing with its own reason in the error.
 */
#include "game/core/Content.h"

#include "engine/core/InputFile.h"

namespace GGame {

std::filesystem::path& ContentRoot() {
  static std::filesystem::path root = CROWD_CONTENT_DIR;
  return root;
}

std::string ContentError::Message() const {
  std::string message = path;
  if (!entry.empty()) message += ": " + entry;
  return message + ": " + what;
}

std::optional<nlohmann::json> ReadContentJson(const std::string& relativePath, ContentError& error) {
  const std::filesystem::path file = ContentRoot() / relativePath;
  // Sets the path up front, so the failure branches only fill in the reason; the empty entry
  // stands for the whole file.
  error = {file.string(), "", ""};
  const std::optional<std::string> text = eng::ReadInputFile(file, eng::kMaxDocumentBytes, error.what);
  if (!text) return std::nullopt;
  if (std::string problem = eng::CheckJsonText(*text); !problem.empty()) {
    error.what = "is not usable JSON (" + problem + ")";
    return std::nullopt;
  }
  // With exceptions turned off, a syntax error yields a discarded value, which is tested next.
  nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded()) {
    error.what = "is not valid JSON";
    return std::nullopt;
  }
  return doc;
}

}  // namespace GGame
