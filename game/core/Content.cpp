#include "game/core/Content.h"

#include <fstream>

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
  error = {file.string(), "", ""};
  std::ifstream in(file);
  if (!in) {
    error.what = "cannot be opened";
    return std::nullopt;
  }
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded()) {
    error.what = "is not valid JSON";
    return std::nullopt;
  }
  return doc;
}

}  // namespace GGame
