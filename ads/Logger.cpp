/*
 * Funnels the three severities through one Write, where the two switches are read anew for each
 * message and act independently: with only DEBUG on, a message is toasted but not logged.
 */
#include "ads/Logger.h"

#include <spdlog/spdlog.h>

#include "ads/ToastMessage.h"

namespace GGame {
namespace {

void Write(spdlog::level::level_enum level, const std::string& message) {
  if (Logger::Enable) spdlog::log(level, "[ads]{}", message);
  if (Logger::DEBUG) ToastMessage::Instance().showToastOnUiThread(message);
}

}  // namespace

void Logger::Log(const std::string& message) { Write(spdlog::level::info, message); }
void Logger::LogWarning(const std::string& message) { Write(spdlog::level::warn, message); }
void Logger::LogError(const std::string& message) { Write(spdlog::level::err, message); }

}  // namespace GGame
