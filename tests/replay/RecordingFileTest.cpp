// The recording file: what a recorder writes reads back exactly, and a bad file is refused at its line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/input/InputRecording.h"

namespace app {
namespace {

using eng::input::InputEvent;
using eng::ui::PointerKind;

// Passed to the reader in each test and written into headers by default, so version mismatch
// arises only where a test asks for it.
constexpr const char* kVersion = "9.9.9";

class RecordingFileTest : public ::testing::Test {
protected:
  // One file per test and process: ctest runs the tests of this file side by side.
  std::filesystem::path path = std::filesystem::path(::testing::TempDir()) /
                               (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                                std::to_string(::getpid()) + ".jsonl");
  // Removing a file that was never written is not an error, so tests that write nothing can share
  // this.
  void TearDown() override { std::filesystem::remove(path); }
  // Replaces the whole file on each call, which lets one test write many cases to the same path.
  // The stream closes on return, so the lines are on disk before the reader opens the file. An
  // empty list leaves an empty file.
  void Write(const std::vector<std::string>& lines) {
    std::ofstream out(path);
    for (const std::string& l : lines) out << l << "\n";
  }
  static std::string Header(const std::string& version = kVersion) {
    return HeaderLine({.seed = 7, .frameTime = 0.02, .version = version}).dump();
  }
};

TEST_F(RecordingFileTest, WrittenLinesReadBackExactly) {
  // The position uses values such as 1/3 that have no short exact decimal form, so text with too
  // few digits would fail the exact comparison below.
  RecordedEvent down{.frame = 3,
                     .event = {.type = InputEvent::Type::Pointer,
                               .pointerKind = PointerKind::Down,
                               .pointerId = 2,
                               .position = {540.123f, 1.0f / 3.0f}},
                     .button = "recruit"};
  RecordedEvent steer{.frame = 5, .event = {.type = InputEvent::Type::Steering, .steering = {0.6f, -0.8f}}};
  // The end frame, 9, lies after the last event at frame 5: a recording can run on without input.
  Write({Header(), EventLine(down).dump(), EventLine(steer).dump(), EndLine(9).dump()});
  std::string error;
  const std::optional<Recording> r = ReadRecording(path.string(), kVersion, error);
  ASSERT_TRUE(r) << error;
  EXPECT_EQ(r->header.seed, 7u);
  EXPECT_EQ(r->header.frameTime, 0.02);
  ASSERT_EQ(r->events.size(), 2u);
  EXPECT_EQ(r->events[0].frame, 3);
  EXPECT_EQ(r->events[0].event.pointerKind, PointerKind::Down);
  EXPECT_EQ(r->events[0].event.pointerId, 2);
  EXPECT_EQ(r->events[0].event.position, down.event.position);  // bit for bit, or replays drift
  EXPECT_EQ(r->events[0].button, "recruit");
  EXPECT_EQ(r->events[1].event.type, InputEvent::Type::Steering);
  EXPECT_EQ(r->events[1].event.steering, steer.event.steering);
  EXPECT_EQ(r->endFrame, 9);
}

TEST_F(RecordingFileTest, ARecordingCutShortStillReads) {
  // The file stops after an event with no end line, as when the recorder was interrupted.
  Write({Header(), R"({"frame":4,"input":"up","id":-1,"x":1,"y":2})"});
  std::string error;
  const std::optional<Recording> r = ReadRecording(path.string(), kVersion, error);
  ASSERT_TRUE(r) << error;
  // The missing end shows as an empty endFrame, not as an error or a made-up frame number.
  EXPECT_FALSE(r->endFrame);
}

// One malformed file: name only labels a failed check, and message need only be part of the
// reported error.
struct BadFile {
  const char* name;
  std::vector<std::string> lines;
  std::string message;  // expected in the error
};

TEST_F(RecordingFileTest, BadFilesAreRefusedNamingTheLine) {
  const std::string h = Header();
  const std::string steer5 = R"({"frame":5,"input":"steer","x":0,"y":0})";
  const std::vector<BadFile> cases = {
      {"other version", {Header("0.0.1")}, "line 1: recorded by version 0.0.1"},
      {"not a recording", {R"({"seed":1})"}, "line 1: not an input recording"},
      {"empty file", {}, "line 1: the recording is empty"},
      {"broken json", {h, "{\"frame\":1,"}, "line 2: not valid JSON"},
      {"unknown input", {h, R"({"frame":1,"input":"jump"})"}, "line 2: unknown input \"jump\""},
      {"missing position", {h, R"({"frame":1,"input":"down","id":0,"x":3})"}, "line 2: missing \"y\""},
      {"fractional frame", {h, R"({"frame":1.5,"input":"steer","x":0,"y":0})"}, "line 2: \"frame\" is not a whole"},
      {"frames backwards", {h, steer5, R"({"frame":4,"input":"steer","x":0,"y":0})"}, "line 3: frames go backwards"},
      {"line after end", {h, R"({"end":3})", steer5}, "line 3: a line after the end line"},
      {"end before last event", {h, steer5, R"({"end":3})"}, "line 3: the end frame comes before"},
  };
  for (const BadFile& c : cases) {
    Write(c.lines);
    // Fresh for each case, so a message left by an earlier one cannot satisfy the search.
    std::string error;
    EXPECT_FALSE(ReadRecording(path.string(), kVersion, error)) << c.name;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
  }
}

TEST_F(RecordingFileTest, AMissingFileIsRefused) {
  std::string error;
  // The directory exists and only the file is absent, which separates this from the empty file
  // above.
  EXPECT_FALSE(ReadRecording((path.parent_path() / "absent.jsonl").string(), kVersion, error));
  EXPECT_NE(error.find("cannot be read"), std::string::npos);
}

}  // namespace
}  // namespace app
