#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Trace.h"

using namespace eng;
using eng::test::EngineTest;
using TraceLines = EngineTest;

namespace {

/// The lines the trace hands its observer while fn runs.
template <class Fn>
std::vector<std::string> Lines(Fn fn) {
  std::vector<std::string> lines;
  Trace::SetObserver([&](const nlohmann::ordered_json& line) { lines.push_back(line.dump()); });
  fn();
  Trace::SetObserver(nullptr);
  return lines;
}

}  // namespace

// Events are written from a field list or from a JSON object; both must give the same line for every kind of
// value (replays and the stored baselines compare traces byte for byte).
TEST_F(TraceLines, AFieldListWritesWhatTheSameJsonObjectWrites) {
  const std::string text = "dorm";
  const int64_t big = int64_t{1} << 40;
  const std::vector<std::string> fromFields = Lines([&] {
    Trace::Event("ready");
    Trace::Event("walk", {{"moving", true}, {"x", 1.1f}, {"z", -2.5}, {"idx", -3}, {"n", size_t{7}}, {"big", big}});
    Trace::Event("unlock", {{"kind", "BusStop"}, {"room", text}, {"kind", "again"}});
  });
  const std::vector<std::string> fromJson = Lines([&] {
    Trace::Event("ready", nlohmann::ordered_json::object());
    Trace::Event("walk", nlohmann::ordered_json{
                             {"moving", true}, {"x", 1.1f}, {"z", -2.5}, {"idx", -3}, {"n", size_t{7}}, {"big", big}});
    Trace::Event("unlock", nlohmann::ordered_json{{"kind", "BusStop"}, {"room", text}, {"kind", "again"}});
  });
  EXPECT_EQ(fromFields, fromJson);
  ASSERT_EQ(fromFields.size(), 3u);
  EXPECT_EQ(fromFields[1],
            R"({"t":0.0,"ev":"walk","moving":true,"x":1.100000023841858,"z":-2.5,"idx":-3,"n":7,"big":1099511627776})");
}
