/*
 * Loads settings in stages: read the file within a size limit, check the text, parse it, then copy
 * known members into a working copy that replaces the object only at the end. Problems found after
 * the read are thrown and turned into one error message in a single place.
 */
#include "platform/PublisherSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/InputFile.h"

namespace platform {
namespace {

using nlohmann::json;

void ReadString(const json& doc, const char* key, std::string& out) {
  // An absent key keeps the current value; a value of the wrong type throws, which Load reports.
  if (doc.contains(key)) out = doc.at(key).get<std::string>();
}

void ReadList(const json& doc, const char* key, std::vector<std::string>& out) {
  // A list in the file replaces the default instead of adding to it, so [] leaves no units.
  if (doc.contains(key)) out = doc.at(key).get<std::vector<std::string>>();
}

}  // namespace

bool PublisherSettings::Load(const std::string& path, std::string& error) {
  std::string problem;
  const std::optional<std::string> text = eng::ReadInputFile(path, eng::kMaxDocumentBytes, problem);
  if (!text) {
    error = "settings file " + path + " " + problem;
    return false;
  }
  // Members are read into this copy, so a bad tenth member does not leave the first nine applied.
  PublisherSettings read = *this;
  try {
    if (problem = eng::CheckJsonText(*text); !problem.empty()) throw std::runtime_error(problem);
    const json doc = json::parse(*text);
    if (!doc.is_object()) throw std::runtime_error("the document is not an object");
    ReadString(doc, "adAppId", read.adAppId);
    ReadList(doc, "bannerUnits", read.bannerUnits);
    ReadString(doc, "bigBannerUnit", read.bigBannerUnit);
    ReadList(doc, "interstitialUnits", read.interstitialUnits);
    ReadList(doc, "rewardedRetryUnits", read.rewardedRetryUnits);
    ReadString(doc, "analyticsGameKey", read.analyticsGameKey);
    ReadString(doc, "analyticsSecretKey", read.analyticsSecretKey);
    ReadString(doc, "socialAppId", read.socialAppId);
    ReadString(doc, "attributionApiKey", read.attributionApiKey);
    ReadString(doc, "storeHost", read.storeHost);
    ReadString(doc, "applicationId", read.applicationId);
  } catch (const std::exception& e) {
    error = "settings file " + path + " is malformed: " + e.what();
    return false;
  }
  *this = std::move(read);
  return true;
}

std::string Masked(const std::string& secret) {
  // substr stops at the end of a short text, so an empty one is shown with just the ellipsis and
  // "(0 chars)".
  return secret.substr(0, 4) + "\xE2\x80\xA6(" + std::to_string(secret.size()) + " chars)";
}

}  // namespace platform
