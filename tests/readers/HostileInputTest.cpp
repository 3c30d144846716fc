// Every reader of outside files refuses hostile input with a clear error: nesting past the fixed depth, numbers
// out of range, files past their size cap (a device that never ends included), counts and frame numbers that
// would make the game work for ever.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

#include "app/ScenarioScript.h"
#include "engine/core/InputFile.h"
#include "engine/input/InputRecording.h"
#include "game/core/Content.h"
#include "game/meta/ShopData.h"
#include "platform/PublisherSettings.h"
#include "platform/RemoteDocument.h"
#include "ui/UITheme.h"

namespace {

namespace fs = std::filesystem;
// The same version goes into the header that RecordingWith writes and into ReadRecording, so a
// version mismatch cannot be the reason a recording is refused.
constexpr const char* kVersion = "9.9.9";
constexpr const char* kEndless = "/dev/zero";

// Gives a well-formed JSON array, Nested(2) being "[[]]", so the depth is the one thing a reader
// can object to. A negative depth would turn into a huge size_t, so pass zero or more.
std::string Nested(int depth) {
  return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

std::string RecordingWith(const std::string& line) {
  return app::HeaderLine({.seed = 1, .frameTime = 1.0 / 60.0, .version = kVersion}).dump() + "\n" + line + "\n";
}

// Each reader, given a file, returns the error it reports (empty when it accepted the file).
using Reader = std::function<std::string(const fs::path&)>;

// ReadContentJson takes a name relative to the content root, so the path is split: "/dev/zero"
// becomes root "/dev" and name "zero". The root is global state, and each call sets it again for
// its own file.
std::string ReadContent(const fs::path& file) {
  GGame::ContentRoot() = file.parent_path();
  GGame::ContentError error;
  return GGame::ReadContentJson(file.filename().string(), error) ? "" : error.Message();
}

std::string ReadSettings(const fs::path& file) {
  platform::PublisherSettings settings;
  std::string error;
  return settings.Load(file.string(), error) ? "" : error;
}

std::string ReadRemote(const fs::path& file) { return platform::ReadRemoteDocument(file.string()).error; }

std::string ReadRecordingFile(const fs::path& file) {
  std::string error;
  return app::ReadRecording(file.string(), kVersion, error) ? "" : error;
}

// The result of Load is ignored; a script counts as refused when at least one error was collected,
// and the first one is the error compared.
std::string ReadScript(const fs::path& file) {
  std::vector<std::string> errors;
  app::ScenarioScript::Load(file.string(), {}, errors);
  return errors.empty() ? "" : errors.front();
}

// FromJson takes text and not a path, so the whole file is loaded here first. Do not add a
// kEndless case for this reader: the loop over /dev/zero would not end before FromJson could apply
// its size cap.
std::string ReadShopSave(const fs::path& file) {
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  GGame::ShopData::SaveData data;
  std::string error;
  return GGame::ShopData::FromJson(text, data, error) ? "" : error;
}

// When Load returns false it must have added a problem, because front() on an empty vector is
// undefined.
std::string ReadTheme(const fs::path& file) {
  GGame::UITheme theme;
  std::vector<std::string> problems;
  return theme.Load(file.string(), problems) ? "" : problems.front();
}

// One row of the table below. The text field doubles as a switch: it is compared with kEndless by
// content, and a match means that no file is written.
struct HostileInput {
  const char* name;
  Reader read;
  std::string text;                   ///< written to a file; kEndless: the reader is given /dev/zero itself
  std::vector<std::string> expected;  ///< each part of the error
};

// The test's name already says which input; this keeps ctest from printing the case's bytes.
void PrintTo(const HostileInput& input, std::ostream* out) { *out << input.name; }

class HostileInputTest : public ::testing::TestWithParam<HostileInput> {
protected:
  // The process id keeps parallel test processes apart and the text size tells most cases apart:
  // "walk inf 0\n" has 11 bytes and gives a name ending in "-11.txt". Cases of equal size may
  // share a name within one process, since they run one after another and TearDown removes the
  // file in between. GetParam() works in this initialiser because gtest sets the parameter before
  // it builds the fixture.
  fs::path file = fs::path(::testing::TempDir()) /
                  ("hostile-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam().text.size()) + ".txt");
  // Removes the scratch path and not the path given to the reader, so the device is left alone.
  // For the endless cases the file does not exist, and fs::remove then just returns false.
  void TearDown() override { fs::remove(file); }
};

TEST_P(HostileInputTest, IsRefusedWithAClearError) {
  const HostileInput& input = GetParam();
  fs::path given = kEndless;
  if (input.text != kEndless) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the reader opens the file. With a named stream still open, the reader could see a short or
    // empty file.
    std::ofstream(file, std::ios::binary) << input.text;
    given = file;
  }
  const std::string error = input.read(given);
  // An accepted input stops the test here, as there is no message left to compare.
  ASSERT_FALSE(error.empty()) << input.name << " was accepted";
  // Parts are matched as substrings in any order, so the wording around them may change without
  // breaking the test.
  for (const std::string& part : input.expected) EXPECT_NE(error.find(part), std::string::npos) << error;
  if (input.text == kEndless) {
    // This holds for ReadContent too, although it passes the folder and the name separately: the
    // message has to join them again.
    EXPECT_NE(error.find(kEndless), std::string::npos) << "names the file: " << error;
  }
}

// 100000 levels make 200000 bytes, well below the 1 MiB cap, so these cases reach the depth check
// and are not refused for their size.
const std::string kDeep = Nested(100000);
const std::string kTooLarge = "larger than the limit of 1 MiB";

// The numbers are picked to hit different checks. 4611686018427387904 is 2^62, while 24 hours at
// 60 frames a second are 5184000 frames. 1e39 fits a double but not a float (about 3.4e38), so it
// parses and fails as a position; 1e400 and 1e999 do not even fit a double and fail as numbers.
// The huge shop save is valid JSON with 2 MiB of spaces, so nothing but its size is wrong. Names
// must be unique and use letters, digits and underscores, because gtest builds the test names from
// them.
INSTANTIATE_TEST_SUITE_P(
    Readers, HostileInputTest,
    ::testing::Values(
        HostileInput{"content_deep", ReadContent, kDeep, {"nesting deeper than 32 levels"}},
        HostileInput{"content_huge_number", ReadContent, "{\"spots\": 1e999}", {"line 1", "1e999", "out of range"}},
        HostileInput{"content_endless", ReadContent, kEndless, {kTooLarge}},
        HostileInput{"settings_deep", ReadSettings, "{\"a\":" + kDeep + "}", {"settings file", "nesting deeper"}},
        HostileInput{"settings_endless", ReadSettings, kEndless, {"settings file", kTooLarge}},
        HostileInput{"remote_deep", ReadRemote, "{\"ad\":\n" + kDeep + "}", {"line 2", "nesting deeper"}},
        HostileInput{"remote_endless", ReadRemote, kEndless, {kTooLarge}},
        HostileInput{"recording_deep", ReadRecordingFile, RecordingWith(kDeep), {"line 2", "nesting deeper"}},
        HostileInput{"recording_endless", ReadRecordingFile, kEndless, {"larger than the limit of 64 MiB"}},
        HostileInput{"recording_end_2_62",
                     ReadRecordingFile,
                     RecordingWith("{\"end\":4611686018427387904}"),
                     {"line 2", "past 24 hours"}},
        HostileInput{"recording_frame_2_62",
                     ReadRecordingFile,
                     RecordingWith("{\"frame\":4611686018427387904,\"input\":\"steer\",\"x\":0,\"y\":1}"),
                     {"line 2", "past 24 hours"}},
        HostileInput{"recording_position_past_float",
                     ReadRecordingFile,
                     RecordingWith("{\"frame\":1,\"input\":\"down\",\"id\":0,\"x\":1e39,\"y\":0}"),
                     {"line 2", "\"x\" is not a finite number"}},
        HostileInput{"recording_position_overflow",
                     ReadRecordingFile,
                     RecordingWith("{\"frame\":1,\"input\":\"steer\",\"x\":1e400,\"y\":0}"),
                     {"line 2", "out of range"}},
        HostileInput{"script_walk_nan", ReadScript, "wait 1\nwalk nan nan\n", {"line 2", "between -10000 and 10000"}},
        HostileInput{"script_walk_inf", ReadScript, "walk inf 0\n", {"line 1", "between -10000 and 10000"}},
        HostileInput{"script_walk_1e308", ReadScript, "walk 1e308 -1e308\n", {"line 1", "between -10000 and 10000"}},
        HostileInput{"script_endless", ReadScript, kEndless, {"the script", kTooLarge}},
        HostileInput{"shop_save_deep", ReadShopSave, "{\"Datas\":" + kDeep + "}", {"nesting deeper"}},
        HostileInput{
            "shop_save_huge", ReadShopSave, "{\"Datas\":[" + std::string(2 << 20, ' ') + "]}", {"larger than 1 MiB"}},
        HostileInput{"theme_deep", ReadTheme, "{\"colors\":" + kDeep + "}", {"nesting deeper"}},
        HostileInput{"theme_endless", ReadTheme, kEndless, {kTooLarge}}),
    [](const ::testing::TestParamInfo<HostileInput>& info) { return std::string(info.param.name); });

TEST(CheckJsonText, CountsOnlyStructureAndChecksOnlyNumbers) {
  // An empty string means the text passed. Depth 32 is the last one allowed and 33 the first
  // refused, which pins the limit exactly.
  EXPECT_EQ(eng::CheckJsonText(Nested(32)), "");
  EXPECT_EQ(eng::CheckJsonText(Nested(33)), "line 1: nesting deeper than 32 levels");
  // The 100 brackets would exceed the limit if they counted. The escaped quote must not end the
  // string either, or 1e999 would be read as a number and refused.
  EXPECT_EQ(eng::CheckJsonText("{\"text\": \"" + std::string(100, '[') + "\\\" 1e999\"}"), "") << "inside a string";
  // -2e-400 is too small for a double and is still accepted: a number that shrinks towards zero is
  // no error, one that overflows is.
  EXPECT_EQ(eng::CheckJsonText("[1.5e300, -2e-400, 0]"), "");
  EXPECT_EQ(eng::CheckJsonText("[\n1,\n-1e309]"), "line 3: the number -1e309 is out of range");
}

}  // namespace
