/*
 * Flattens a JSON object into a map of strings, from a text or from a file, and can do the file
 * version on a worker thread. Failures come back in the result's error field. The worker does not
 * run the callback itself: it posts the result to the main-thread queue, and the posted step
 * checks that the reader object still exists.
 */
#include "platform/RemoteDocument.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/InputFile.h"

namespace platform {

RemoteValues ParseRemoteDocument(const std::string& text) {
  RemoteValues out;
  try {
    if (out.error = eng::CheckJsonText(text); !out.error.empty()) return out;
    const auto doc = nlohmann::json::parse(text);
    if (!doc.is_object()) {
      out.error = "the document is not a JSON object";
      return out;
    }
    // Nested members stay text: {"a": {"b": 1}} gives the key a the value {"b":1}.
    for (const auto& [key, value] : doc.items())
      out.values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    out.ok = true;
  } catch (const std::exception& e) {
    out.error = e.what();
  }
  return out;
}

RemoteValues ReadRemoteDocument(const std::string& path) {
  std::string problem;
  const std::optional<std::string> text = eng::ReadInputFile(path, eng::kMaxDocumentBytes, problem);
  if (!text) return RemoteValues{false, path + " " + problem, {}};
  RemoteValues parsed = ParseRemoteDocument(*text);
  if (!parsed.ok) parsed.error = path + ": " + parsed.error;
  return parsed;
}

AsyncDocumentRead::~AsyncDocumentRead() {
  // Destroying a std::thread that is still joinable ends the program, so destruction waits for the
  // read.
  if (worker_.joinable()) worker_.join();
}

void AsyncDocumentRead::Start(std::string path, std::function<void(RemoteValues)> callback) {
  if (worker_.joinable()) worker_.join();
  eng::MainThreadQueue& queue = eng::Engine::Current().mainThread;
  std::weak_ptr<int> alive = alive_;
  worker_ = std::thread([&queue, alive, path = std::move(path), callback = std::move(callback)] {
    auto result = std::make_shared<RemoteValues>(ReadRemoteDocument(path));
    queue.Post([alive, result, callback] {
      if (alive.lock()) callback(std::move(*result));
    });
  });
}

}  // namespace platform
