/*
 * Turns a scenario text into a checked list of commands before any of them runs. Load reads the
 * file and hands its text to Parse, which cuts each line into words and passes them to
 * ReadCommand; that finds the command in a table and lets its reader fill the fields. The helpers
 * throw BadLine at the first problem in a line, and Parse catches it per line, so one pass reports
 * every bad line. A single error rejects the whole script. Walk targets become layout object names
 * here and are looked up in the island layouts at once.
 */
#include "app/ScenarioScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

#include "engine/core/InputFile.h"

namespace app {
namespace {

using Words = std::vector<std::string>;
using Command = ScenarioCommand;

// Carries only the message; Parse adds the path and line number. It does not derive from
// std::exception, so a handler for that type would not catch it.
struct BadLine {
  std::string what;
};

// Room kinds as written in the layouts -> the room object's name prefix.
const std::map<std::string, std::string> kRoomPrefixes{
    {"wooden", "WoodenGame"}, {"dalgona", "DalgonaRoom"}, {"bridge", "BridgeGame"}};
// Unlock-zone kinds: the buildings and rooms a zone opens.
const std::map<std::string, std::string> kZonePrefixes{{"stop", "BusStop"},
                                                       {"dorm", "Dorm"},
                                                       {"wooden", "WoodenGame"},
                                                       {"dalgona", "DalgonaRoom"},
                                                       {"bridge", "BridgeGame"}};

// A stop's pay-in zone is its child "Zone"; a locked dorm's or room's zone is named after the building.
constexpr const char* kStopZone = "Zone";
constexpr const char* kBuildingZoneSuffix = "Zone";
constexpr const char* kDormEnter = "DormEnterZone";
constexpr const char* kDormExit = "DormExitZone";
constexpr const char* kRoomQueue = "EnterZone";

// The cast to unsigned char matters: std::tolower is undefined for negative char values.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Without a '#', find gives npos and substr keeps the whole line. A '#' cuts even inside a word. A
// carriage return counts as white space, so files with Windows line ends read the same.
Words Split(const std::string& line) {
  std::istringstream in(line.substr(0, line.find('#')));
  Words words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// True only when the whole word is a number: "3m" fails, though `out` may already hold 3, so
// ignore `out` on false. from_chars also accepts "inf" and "nan", which the callers must rule out.
bool ParseDouble(const std::string& s, double& out) {
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

// Overflow, trailing characters and values below 1 all fail here. Leading zeros are dropped, so
// "stop 02" still names BusStop2.
int SlotNumber(const std::string& s) {
  int n = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (ec != std::errc() || end != s.data() + s.size() || n < 1)
    throw BadLine{"expected a number of 1 or more, got \"" + s + "\""};
  return n;
}

// Islands span a few hundred units; a point far past that (or not a number at all) is a typing error.
constexpr double kMaxCoordinate = 10000.0;

// Needs the two original words in `w`, which serve only the error message. The check runs on the
// doubles, before the narrowing to float.
glm::vec2 IslandPoint(double x, double z, const Words& w) {
  for (double v : {x, z})
    if (!std::isfinite(v) || std::abs(v) > kMaxCoordinate)
      throw BadLine{"expected x z between -10000 and 10000, got \"" + w[0] + " " + w[1] + "\""};
  return {static_cast<float>(x), static_cast<float>(z)};
}

double Seconds(const std::string& s) {
  double v = 0;
  // Written as !(v >= 0) so that NaN is refused too; the upper limit refuses infinity. Zero is
  // allowed.
  if (!ParseDouble(s, v) || !(v >= 0) || v > 1e6) throw BadLine{"expected seconds, got \"" + s + "\""};
  return v;
}

// The kind is matched in any letter case, unlike command and target words, which must be lower
// case.
std::string Prefix(const std::map<std::string, std::string>& table, const std::string& kind, const char* what) {
  const auto found = table.find(Lower(kind));
  if (found != table.end()) return found->second;
  std::string known;
  // A std::map iterates in key order, so the room kinds are listed as "bridge, dalgona, wooden".
  for (const auto& [k, v] : table) known += (known.empty() ? "" : ", ") + k;
  throw BadLine{std::string("unknown ") + what + " kind \"" + kind + "\" (expected " + known + ")"};
}

WalkTarget Anchor(std::string anchor, std::string part = {}) {
  return {.kind = WalkTarget::Kind::Anchor, .anchor = std::move(anchor), .part = std::move(part)};
}

// `count` includes the target word itself, so "zone KIND N" needs 3; NeedArguments leaves the
// command word out of its count.
void NeedCount(const Words& w, size_t count, const char* form) {
  if (w.size() != count) throw BadLine{std::string("expected: walk ") + form};
}

// Words after "walk" -> the target, by the first word.
WalkTarget ReadTarget(const Words& w) {
  if (w.empty()) throw BadLine{"walk needs a target"};
  const std::string& head = w[0];
  double x = 0, z = 0;
  if (w.size() == 2 && ParseDouble(w[0], x) && ParseDouble(w[1], z))
    return {.kind = WalkTarget::Kind::Point, .point = IslandPoint(x, z, w)};
  // In these returns the comma operator runs the count check first; it throws before w[1] is read.
  if (head == "hire") return NeedCount(w, 1, "hire"), Anchor("HireSpot1");
  if (head == "stop") return NeedCount(w, 2, "stop N"), Anchor("BusStop" + std::to_string(SlotNumber(w[1])));
  if (head == "table") return NeedCount(w, 2, "table N"), Anchor("MoneyTable" + std::to_string(SlotNumber(w[1])));
  if (head == "port") return NeedCount(w, 2, "port N"), Anchor("PortPart" + std::to_string(SlotNumber(w[1])));
  if (head == "dorm") {
    if (w.size() == 3 && w[2] != "exit") throw BadLine{"expected: walk dorm N [exit]"};
    if (w.size() != 2 && w.size() != 3) throw BadLine{"expected: walk dorm N [exit]"};
    // Without "exit" the walk goes to the entry zone: "dorm 2" gives anchor Dorm2 with part
    // DormEnterZone.
    return Anchor("Dorm" + std::to_string(SlotNumber(w[1])), w.size() == 3 ? kDormExit : kDormEnter);
  }
  if (head == "room") {
    if (w.size() == 4 && w[3] != "queue") throw BadLine{"expected: walk room KIND N [queue]"};
    if (w.size() != 3 && w.size() != 4) throw BadLine{"expected: walk room KIND N [queue]"};
    const std::string name = Prefix(kRoomPrefixes, w[1], "room") + std::to_string(SlotNumber(w[2]));
    // Without "queue" the part stays empty and the room object itself is the target.
    return Anchor(name, w.size() == 4 ? kRoomQueue : "");
  }
  if (head == "zone") {
    NeedCount(w, 3, "zone KIND N");
    const std::string prefix = Prefix(kZonePrefixes, w[1], "zone");
    const std::string name = prefix + std::to_string(SlotNumber(w[2]));
    // "zone stop 2" gives anchor BusStop2 with part Zone, while "zone dorm 2" gives anchor Dorm2
    // with part Dorm2Zone.
    return Anchor(name, prefix == kZonePrefixes.at("stop") ? std::string(kStopZone) : name + kBuildingZoneSuffix);
  }
  if (head == "gate") {
    if (w.size() != 2 || (w[1] != "back" && w[1] != "next")) throw BadLine{"expected: walk gate back|next"};
    return {.kind = WalkTarget::Kind::Gate, .back = w[1] == "back"};
  }
  throw BadLine{"unknown target \"" + head +
                "\" (expected hire, stop, dorm, room, table, zone, port, gate or two numbers x z)"};
}

// One matching island is enough, whichever it is. For an anchor only the object is looked up, not
// its part. Anything else is treated as a gate, so callers must keep points out.
bool AnyIslandHas(const std::vector<GGame::IslandLayout>& layouts, const WalkTarget& t) {
  return std::any_of(layouts.begin(), layouts.end(), [&t](const GGame::IslandLayout& layout) {
    if (t.kind == WalkTarget::Kind::Anchor) return layout.Find(t.anchor) != nullptr;
    return std::any_of(layout.anchors.begin(), layout.anchors.end(), [&t](const GGame::AnchorDef& a) {
      return a.group == "gates" && IsBackGate(a.values) == t.back;
    });
  });
}

// Splits at the first '=', so "a=b=c" gives field "a" and value "b=c". An empty field or value is
// refused.
std::pair<std::string, std::string> FieldValue(const std::string& word) {
  const size_t eq = word.find('=');
  if (eq == std::string::npos || eq == 0 || eq + 1 == word.size())
    throw BadLine{"expected FIELD=VALUE, got \"" + word + "\""};
  return {word.substr(0, eq), word.substr(eq + 1)};
}

void ReadUntil(const Words& w, Command& c) {
  if (w.size() < 2) throw BadLine{"expected: until EVENT [FIELD=VALUE ...] [within SECONDS]"};
  c.name = w[1];
  // Set before the loop so that a later "within" can replace it.
  c.seconds = ScenarioScript::kDefaultTimeout;
  for (size_t i = 2; i < w.size(); ++i) {
    if (w[i] == "within") {
      // "within" must be the last word but one: in "until EVENT A=1 within 5" it is word 3 of 5,
      // and 3 + 2 == 5. This also guarantees that w[i + 1] exists.
      if (i + 2 != w.size()) throw BadLine{"expected: within SECONDS at the end of the line"};
      c.seconds = Seconds(w[i + 1]);
      return;
    }
    c.fields.push_back(FieldValue(w[i]));
  }
}

void NeedArguments(const Words& w, size_t count, const char* form) {
  if (w.size() != count + 1) throw BadLine{std::string("expected: ") + form};
}

using Reader = std::function<void(const Words&, Command&, const std::vector<GGame::IslandLayout>&)>;

// Maps each command word to its kind and the reader that checks its arguments. The table is built
// on the first call and shared afterwards. A new command needs an entry here and a mention in
// ReadCommand's error message, which lists the names by hand.
const std::map<std::string, std::pair<Command::Kind, Reader>>& Commands() {
  static const std::map<std::string, std::pair<Command::Kind, Reader>> table{
      {"walk",
       {Command::Kind::Walk,
        [](const Words& w, Command& c, const auto& layouts) {
          c.target = ReadTarget(Words(w.begin() + 1, w.end()));
          // Must follow the assignment above, which replaces the whole target, and precede the
          // island check, whose message quotes this text. Words are joined by single spaces,
          // whatever the line had.
          for (size_t i = 1; i < w.size(); ++i) c.target.text += (i > 1 ? " " : "") + w[i];
          if (c.target.kind != WalkTarget::Kind::Point && !AnyIslandHas(layouts, c.target))
            throw BadLine{"no island has the target \"" + c.target.text + "\""};
        }}},
      {"press",
       {Command::Kind::Press,
        [](const Words& w, Command& c, const auto&) {
          NeedArguments(w, 1, "press BUTTON");
          c.name = w[1];
        }}},
      {"wait",
       {Command::Kind::Wait,
        [](const Words& w, Command& c, const auto&) {
          NeedArguments(w, 1, "wait SECONDS");
          c.seconds = Seconds(w[1]);
        }}},
      {"until", {Command::Kind::Until, [](const Words& w, Command& c, const auto&) { ReadUntil(w, c); }}},
      {"expect",
       {Command::Kind::Expect,
        [](const Words& w, Command& c, const auto&) {
          NeedArguments(w, 1, "expect FIELD=VALUE");
          c.fields.push_back(FieldValue(w[1]));
          // The field name is stored twice, in `name` and in the pair, so `name` is filled for
          // this command as well.
          c.name = c.fields.front().first;
        }}},
      {"quit", {Command::Kind::Quit, [](const Words& w, Command&, const auto&) { NeedArguments(w, 0, "quit"); }}},
  };
  return table;
}

// `w` must not be empty; Parse skips blank lines before calling.
Command ReadCommand(const Words& w, const std::vector<GGame::IslandLayout>& layouts) {
  const auto found = Commands().find(w[0]);
  if (found == Commands().end())
    throw BadLine{"unknown command \"" + w[0] + "\" (expected walk, press, wait, until, expect or quit)"};
  Command c;
  c.kind = found->second.first;
  found->second.second(w, c, layouts);
  return c;
}

}  // namespace

std::optional<ScenarioScript> ScenarioScript::Parse(const std::string& path, const std::string& text,
                                                    const std::vector<GGame::IslandLayout>& layouts,
                                                    std::vector<std::string>& errors) {
  ScenarioScript script{.path = path};
  std::istringstream in(text);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    // Counted before blank and comment lines are skipped, so the number matches the file as an
    // editor shows it.
    ++number;
    const Words words = Split(line);
    if (words.empty()) continue;
    try {
      Command c = ReadCommand(words, layouts);
      c.line = number;
      c.text = line.substr(0, line.find('#'));
      while (!c.text.empty() && std::isspace(static_cast<unsigned char>(c.text.back()))) c.text.pop_back();
      script.commands.push_back(std::move(c));
    } catch (const BadLine& bad) {
      errors.push_back(path + " line " + std::to_string(number) + ": " + bad.what);
    }
  }
  // Looks at the caller's whole list, so `errors` must be empty on entry or a good script is
  // refused too.
  if (!errors.empty()) return std::nullopt;
  return script;
}

std::optional<ScenarioScript> ScenarioScript::Load(const std::string& path,
                                                   const std::vector<GGame::IslandLayout>& layouts,
                                                   std::vector<std::string>& errors) {
  std::string problem;
  const std::optional<std::string> text = eng::ReadInputFile(path, eng::kMaxDocumentBytes, problem);
  if (!text) {
    // A file that cannot be read yields one message without a line number, and Parse is not
    // called.
    errors.push_back("the script " + path + " " + problem);
    return std::nullopt;
  }
  return Parse(path, *text, layouts, errors);
}

// The is_object test comes first because nlohmann's value() throws on anything but an object. A
// missing "back" counts as false, so the gate leads onward; if present it must be a boolean.
bool IsBackGate(const nlohmann::json& values) { return values.is_object() && values.value("back", false); }

}  // namespace app
