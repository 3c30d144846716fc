#pragma once
// GameComposition: builds the game the binary ships, in one place: the seed, content, preference store, scenes,
// the start-up scene, advertising and analytics, and every link between the layers (GameLinks). The binary, the
// whole-game tests and the benchmarks call the same function, so what they play is what players get; the balance
// tool runs the binary. The window, the trace and the frame clock stay with the caller.
#include <filesystem>
#include <functional>
#include <string>

#include "app/Options.h"
#include "engine/core/Engine.h"

namespace eng {
class StoreLock;
}

namespace app {

/// Builds the game into engine from the options' store, settings, remote document and country. False after
/// logging when the content cannot be read.
/// stopRequested is asked between the slow steps; when it says yes the building ends early, and the caller,
/// which asks it again, ends the start.
/// lock is the session's hold on the store, when the caller took one: a lock that could not be taken leaves the
/// store unguarded, so the session reads it but saves nothing, and says so on screen.
bool ComposeGame(eng::Engine& engine, const Options& options, const std::function<bool()>& stopRequested = {},
                 const eng::StoreLock* lock = nullptr);

/// The preference store the options name: --prefs, or the user's data folder.
std::filesystem::path StorePath(const Options& options);

/// The analytics file of a store: beside it, so runs with their own store keep their own events.
std::string AnalyticsPathFor(const std::string& prefsPath);

}  // namespace app
