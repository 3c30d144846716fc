/*
 * Adds a sink to spdlog's default logger on construction and removes it on destruction, so a test
 * can compare the lines logged in between.
 */
#pragma once
// LogCapture: records the text of every log line written while it lives.
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace crowd::test {

class LogCapture {
public:
  LogCapture() : sink_(std::make_shared<Sink>()) { spdlog::default_logger()->sinks().push_back(sink_); }
  // The logger shares ownership of the sink, so without this it would go on collecting after the
  // capture is gone.
  ~LogCapture() { std::erase(spdlog::default_logger()->sinks(), sink_); }
  const std::vector<std::string>& lines() const { return sink_->lines; }
  void clear() { sink_->lines.clear(); }

private:
  struct Sink final : spdlog::sinks::base_sink<std::mutex> {
    std::vector<std::string> lines;
    void sink_it_(const spdlog::details::log_msg& msg) override {
      // The payload is the message without the logger's pattern, and only a view, so it is copied.
      lines.emplace_back(msg.payload.data(), msg.payload.size());
    }
    void flush_() override {}
  };
  std::shared_ptr<Sink> sink_;
};

}  // namespace crowd::test
