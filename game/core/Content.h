#pragma once
// Content: the scene data under content/ (layouts, tables). Documents are read whole; a problem is described by
// the file, the offending entry and what is wrong with it, so a designer can find it.
#include <filesystem>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "game/core/ContentError.h"

namespace GGame {

/// Folder the content paths are relative to; the compiled-in content folder unless a caller changes it.
std::filesystem::path& ContentRoot();

/// A colour written "#RRGGBB" or "#RRGGBBAA", or nothing for any other value.
std::optional<glm::vec4> ParseColor(const nlohmann::json& value);

/// Reads a JSON document at a path relative to ContentRoot(); on failure returns nothing and fills error.
std::optional<nlohmann::json> ReadContentJson(const std::string& relativePath, ContentError& error);

/// The whole number doc[key] of the content file at relativePath into out, when it is one from low to high; else
/// false with error naming the file and the entry.
bool ReadWholeNumber(const nlohmann::json& doc, const std::string& relativePath, const char* key, int low, int high,
                     int& out, ContentError& error);

}  // namespace GGame
