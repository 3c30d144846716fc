/*
 * Turns the command line into Options with CLI11. Plain values are written straight into the
 * result during the parse; the optional ones, the window size and the safe area go through locals
 * and are copied afterwards. The checks run inside the parse, so the copying relies on text that
 * already has the right form. The result holds either the options or an exit status.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "debug/TemplateScreens.h"
#include "autoplay/CarelessPlayer.h"
#include "autoplay/ChaosStop.h"

namespace app {

ParseResult ParseOptions(int argc, char** argv) {
  Options o;
  CLI::App cli{"Crowd Isles: lead the crowd, open the island."};
  cli.set_version_flag("--version", std::string(CROWD_VERSION));
  cli.add_flag("--headless", o.headless, "no window, no GPU, no audio device");
  cli.add_option("--prefs", o.prefsPath, "preference store file (default: the user's data folder)");
  // The zero is only a place to parse into; it is copied to the options only when the flag was
  // given, so an absent flag leaves the optional empty.
  double seconds = 0;
  auto* secondsOpt =
      cli.add_option("--seconds", seconds, "quit after S seconds of unscaled game time (a pause does not stop it)")
          ->check(CLI::PositiveNumber);
  int64_t frames = 0;
  auto* framesOpt = cli.add_option("--frames", frames, "quit after N frames")->check(CLI::PositiveNumber);
  cli.add_flag("--fast", o.fast, "step frames back to back at a fixed frame time");
  cli.add_option("--frame-time", o.frameTime, "seconds per frame in --fast and headless runs (default 1/60)")
      ->check(CLI::Range(0.0001, 1.0));
  uint64_t seed = 0;
  auto* seedOpt = cli.add_option("--seed", seed, "seed every random generator (default: the clock)");
  cli.add_flag("--autoplay", o.autoplay, "the built-in bot plays through the player's own input");
  uint64_t chaos = 0;
  auto* chaosOpt =
      cli.add_option("--chaos", chaos, "with --autoplay: the bot plays like a careless player, seeded by N");
  // Makes --chaos without --autoplay a parse error. get_option looks the flag up by name, so
  // --autoplay must have been added before this line.
  chaosOpt->needs(cli.get_option("--autoplay"));
  cli.add_option("--chaos-without", o.chaosWithout, "with --chaos: careless acts left out (comma-separated)")
      ->needs(chaosOpt)
      ->delimiter(',')
      ->check(CLI::IsMember(
          std::vector<std::string>(GGame::CarelessPlayer::kActs.begin(), GGame::CarelessPlayer::kActs.end())));
  cli.add_option("--chaos-stop", o.chaosStop,
                 "with --chaos: a kill (SIGKILL) or quit (SIGTERM) aimed at a moment: " + GGame::ChaosStop::Usage())
      ->needs(chaosOpt)
      ->check([](const std::string& v) {
        // A CLI11 check returns an empty string to accept the value and the error text to refuse
        // it.
        return GGame::ChaosStop::Parse(v) ? std::string() : "expected " + GGame::ChaosStop::Usage();
      });
  int traceFrames = 0;
  auto* traceFramesOpt =
      cli.add_option("--trace-frames", traceFrames, "write a frame event to the trace every N frames")
          ->check(CLI::PositiveNumber);
  cli.add_option("--trace", o.tracePath, "write game events as JSON lines");
  cli.add_flag("--trace-feedback", o.traceFeedback,
               "write a feedback event (act, clip, vibrate) to the trace for each act's sound");
  auto* shot = cli.add_option("--screenshot", o.screenshotPath, "write a PNG of the window at --at seconds");
  cli.add_option("--at", o.screenshotAt, "unscaled game time of the screenshot (a pause does not stop it)")
      ->needs(shot)
      ->check(CLI::NonNegativeNumber);
  auto* record = cli.add_option("--record", o.recordPath, "record every input event as JSON lines");
  auto* replay = cli.add_option("--replay", o.replayPath, "replay a recording frame for frame");
  auto* script = cli.add_option("--script", o.scriptPath, "run a tester's scenario");
  // Recording excludes replaying, and replaying excludes a script; recording while a script runs
  // stays allowed.
  record->excludes(replay);
  replay->excludes(script);
  std::string window;
  cli.add_option("--window", window, "window size WxH (default 540x960)")->check([](const std::string& v) {
    int w = 0, h = 0;
    char x = 0;
    // All three parts must be read: 540x960 gives 540, x and 960, while 540*960 fails on the
    // separator. Each side must lie between 64 and 8192.
    return (std::sscanf(v.c_str(), "%d%c%d", &w, &x, &h) == 3 && (x == 'x' || x == 'X') && w >= 64 && h >= 64 &&
            w <= 8192 && h <= 8192)
               ? std::string()
               : std::string("expected WxH, for example 540x960");
  });
  std::string safeArea;
  cli.add_option("--safe-area", safeArea, "window pixels kept clear of the UI: TOP,RIGHT,BOTTOM,LEFT")
      ->check([](const std::string& v) {
        float t = 0, r = 0, b = 0, l = 0;
        // Opposite edges are limited together: 47,0,34,0 gives 81 for top and bottom and 0 for the
        // sides, both below 4096.
        return std::sscanf(v.c_str(), "%f,%f,%f,%f", &t, &r, &b, &l) == 4 && t >= 0 && r >= 0 && b >= 0 && l >= 0 &&
                       t + b < 4096 && r + l < 4096
                   ? std::string()
                   : std::string("expected four pixel counts TOP,RIGHT,BOTTOM,LEFT, for example 47,0,34,0");
      });
  cli.add_option("--country", o.country, "two-letter country code for ad ordering");
  cli.add_option("--remote-config", o.remoteConfigPath, "remote configuration document (JSON)");
  cli.add_option("--settings", o.settingsPath, "settings file with publisher identifiers (JSON)");
  cli.add_option("--content", o.contentDir,
                 "folder of island layouts, tables, shop catalogues and interface theme (default: the built-in one)")
      ->check(CLI::ExistingDirectory);
  cli.add_option("--debug-screen", o.debugScreen, "open a template screen after start: " + debug::TemplateScreenNames())
      ->check([](const std::string& v) {
        // The name must match exactly; running out of screens falls through to the error, which
        // lists the valid names.
        for (const debug::TemplateScreen& s : debug::TemplateScreens())
          if (v == s.name) return std::string();
        return "unknown screen; one of " + debug::TemplateScreenNames();
      });
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 also reports --help and --version by throwing. exit prints the fitting text and
    // returns 0 for those two; its various error codes are all folded into 2.
    const int code = cli.exit(e);
    return {std::nullopt, code == 0 ? 0 : 2};
  }
  // An option converts to true when it appeared on the command line, so a given --seed 0 is kept
  // as a seed and not mistaken for an absent one.
  if (*secondsOpt) o.seconds = seconds;
  if (*framesOpt) o.frames = frames;
  if (*seedOpt) o.seed = seed;
  if (*chaosOpt) o.chaos = chaos;
  if (*traceFramesOpt) o.traceFrames = traceFrames;
  // %*c skips the separator without storing it, so only two targets follow. Without the flag the
  // default size stays.
  if (!window.empty()) std::sscanf(window.c_str(), "%d%*c%d", &o.windowWidth, &o.windowHeight);
  if (!safeArea.empty())
    std::sscanf(safeArea.c_str(), "%f,%f,%f,%f", &o.safeArea.top, &o.safeArea.right, &o.safeArea.bottom,
                &o.safeArea.left);
  return {o, 0};
}

}  // namespace app
