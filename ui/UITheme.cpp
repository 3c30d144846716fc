/*
 * Lays the values of a JSON file over a theme that is already complete. Load rejects an unreadable
 * or malformed document before it touches a member, then hands each of four groups to ReadGroup
 * with a table of keys and member addresses. ReadGroup picks the Read overload by the member's
 * type and writes only values that pass. Problems are collected as text and never stop the
 * remaining entries.
 */
#include "ui/UITheme.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/core/InputFile.h"
#include "game/core/Content.h"

namespace GGame {

namespace {
using nlohmann::json;

// Pairs a JSON key with the member it fills. The pointers lead into the theme being loaded and are
// used only during that call.
template <class T>
using Entries = std::vector<std::pair<const char*, T*>>;

// In the three Read overloads the unnamed pointer only selects the type and is never followed. An
// empty result means the value is unusable, and the caller then leaves the member alone.
std::optional<glm::vec4> Read(const json& v, glm::vec4*) { return ParseColor(v); }
std::optional<float> Read(const json& v, float*) {
  // Whole numbers and zero are accepted; a negative size or a number written as a string is not.
  if (v.is_number() && v.get<double>() >= 0) return v.get<float>();
  return std::nullopt;
}
std::optional<std::string> Read(const json& v, std::string*) {
  if (v.is_string()) return v.get<std::string>();
  return std::nullopt;
}

// Walks the table, not the file, so a key the table lacks is ignored without a report. Example:
// "sizes" with margin -5 and rowHeight 200 leaves margin at 48, sets rowHeight to 200 and adds one
// problem for sizes.margin.
template <class T>
void ReadGroup(const json& document, const char* group, const Entries<T>& entries, const std::string& path,
               std::vector<std::string>& problems) {
  // A group left out is normal and not reported, so a file may override colours alone.
  if (!document.contains(group)) return;
  const json& values = document.at(group);
  // Checked before the loop, so a group of the wrong type gives one problem instead of one per
  // entry.
  if (!values.is_object()) {
    problems.push_back(path + ": \"" + group + "\" is not an object; built-in values kept");
    return;
  }
  for (const auto& [key, target] : entries) {
    if (!values.contains(key)) continue;
    if (auto read = Read(values.at(key), target)) {
      *target = *read;
    } else {
      problems.push_back(path + ": " + group + "." + key + " has an unusable value " + values.at(key).dump() +
                         "; built-in value kept");
    }
  }
}
}  // namespace

std::string UITheme::DefaultPath() { return (ContentRoot() / "ui" / "theme.json").string(); }

// Members change only after all the checks on the document have passed. An entry the file leaves
// out keeps what the theme held before the call, which is the built-in value on a fresh theme.
bool UITheme::Load(const std::string& path, std::vector<std::string>& problems) {
  std::string problem;
  const std::optional<std::string> text = eng::ReadInputFile(path, eng::kMaxDocumentBytes, problem);
  if (!text) {
    problems.push_back(path + ": " + problem + "; the built-in theme is used");
    return false;
  }
  // An empty string means the text passed; the check has to run before the parser sees the text.
  if (problem = eng::CheckJsonText(*text); !problem.empty()) {
    problems.push_back(path + ": " + problem + "; the built-in theme is used");
    return false;
  }
  // With exceptions switched off, a syntax error comes back as a discarded value, which the next
  // line tests.
  const json document = json::parse(*text, nullptr, false);
  // Without the object test, a document such as [] would pass as a theme with no groups and
  // nothing would be reported.
  if (document.is_discarded() || !document.is_object()) {
    problems.push_back(path + ": is not a JSON object; the built-in theme is used");
    return false;
  }
  Colors& c = colors;
  // The type is spelled out because it cannot be deduced from a braced list. A new colour needs a
  // member in the header and a row here; without the row the file cannot change it.
  ReadGroup<glm::vec4>(document, "colors",
                       {{"backdrop", &c.backdrop},
                        {"panel", &c.panel},
                        {"panelEdge", &c.panelEdge},
                        {"pill", &c.pill},
                        {"button", &c.button},
                        {"buttonIcon", &c.buttonIcon},
                        {"text", &c.text},
                        {"textDim", &c.textDim},
                        {"coin", &c.coin},
                        {"switchOn", &c.switchOn},
                        {"switchOff", &c.switchOff},
                        {"warning", &c.warning},
                        {"cover", &c.cover},
                        {"levelUnlock", &c.levelUnlock},
                        {"levelLock", &c.levelLock}},
                       path, problems);
  Sizes& s = sizes;
  ReadGroup<float>(document, "sizes",
                   {{"margin", &s.margin},
                    {"safeTop", &s.safeTop},
                    {"iconButton", &s.iconButton},
                    {"coinPillWidth", &s.coinPillWidth},
                    {"coinPillHeight", &s.coinPillHeight},
                    {"popupWidth", &s.popupWidth},
                    {"popupHeight", &s.popupHeight},
                    {"rowHeight", &s.rowHeight},
                    {"switchWidth", &s.switchWidth},
                    {"switchHeight", &s.switchHeight},
                    {"levelItem", &s.levelItem},
                    {"titleFont", &s.titleFont},
                    {"bodyFont", &s.bodyFont},
                    {"coinFont", &s.coinFont},
                    {"hintFont", &s.hintFont},
                    {"captionFont", &s.captionFont}},
                   path, problems);
  Texts& t = texts;
  // Only the type is checked: an empty text, or an islandCleared without its {island} mark, is
  // taken as it stands.
  ReadGroup<std::string>(document, "texts",
                         {{"settingsTitle", &t.settingsTitle},
                          {"sound", &t.sound},
                          {"vibration", &t.vibration},
                          {"loading", &t.loading},
                          {"noMoney", &t.noMoney},
                          {"full", &t.full},
                          {"unsaved", &t.unsaved},
                          {"notSaved", &t.notSaved},
                          {"hallTitle", &t.hallTitle},
                          {"play", &t.play},
                          {"resetLabel", &t.resetLabel},
                          {"nextGoal", &t.nextGoal},
                          {"music", &t.music},
                          {"effects", &t.effects},
                          {"welcomeBack", &t.welcomeBack},
                          {"welcomeBackLine", &t.welcomeBackLine},
                          {"welcomeBackCollect", &t.welcomeBackCollect},
                          {"welcomeBackDouble", &t.welcomeBackDouble},
                          {"resetCaption", &t.resetCaption},
                          {"settingsCaption", &t.settingsCaption},
                          {"shopCaption", &t.shopCaption},
                          {"boostCaption", &t.boostCaption},
                          {"islandsCaption", &t.islandsCaption},
                          {"shopUnlockLine", &t.shopUnlockLine},
                          {"islandCleared", &t.islandCleared},
                          {"currencyNotice", &t.currencyNotice},
                          {"allIslandsOpen", &t.allIslandsOpen},
                          {"newSeason", &t.newSeason}},
                         path, problems);
  Sprites& p = sprites;
  // switchOn and switchOff are also keys under "colors"; the group decides whether a colour or a
  // sprite name is read.
  ReadGroup<std::string>(document, "sprites",
                         {{"panel", &p.panel},
                          {"pill", &p.pill},
                          {"roundButton", &p.roundButton},
                          {"settingsIcon", &p.settingsIcon},
                          {"resetIcon", &p.resetIcon},
                          {"closeIcon", &p.closeIcon},
                          {"coinIcon", &p.coinIcon},
                          {"switchOn", &p.switchOn},
                          {"switchOff", &p.switchOff},
                          {"lockIcon", &p.lockIcon},
                          {"checkIcon", &p.checkIcon},
                          {"newIcon", &p.newIcon}},
                         path, problems);
  // True means the document was readable, even if entries were rejected; callers find those in the
  // problems list.
  return true;
}

}  // namespace GGame
