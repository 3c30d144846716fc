#pragma once
// RemoteDocument: the local stand-in for what remote services deliver: a JSON object whose members are keys and
// whose values become strings (a string member as it is, any other member as its JSON text).
// ReadAsync reads and parses a file on a worker thread and hands the result to the main thread.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace platform {

struct RemoteValues {
  bool ok = false;
  std::string error;  // set when ok is false
  std::map<std::string, std::string> values;
};

/// Parses a document's text; never throws.
RemoteValues ParseRemoteDocument(const std::string& text);
/// Reads and parses the document at path (at most 1 MiB); the error names the path. Never throws.
RemoteValues ReadRemoteDocument(const std::string& path);

/// One asynchronous read. The callback runs on the main thread (frame phase 2) unless this object is destroyed
/// first, in which case it never runs.
class AsyncDocumentRead {
public:
  AsyncDocumentRead() = default;
  ~AsyncDocumentRead();
  AsyncDocumentRead(const AsyncDocumentRead&) = delete;
  AsyncDocumentRead& operator=(const AsyncDocumentRead&) = delete;

  /// Starts reading path; a read already in flight is waited for first.
  void Start(std::string path, std::function<void(RemoteValues)> callback);

private:
  std::thread worker_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace platform
