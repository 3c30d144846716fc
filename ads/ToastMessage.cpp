/*
 * Keeps the latest text in one shared instance and hands it to the device bridge; the text is
 * stored first because showToast reads it from m_text.
 */
#include "ads/ToastMessage.h"

#include <spdlog/spdlog.h>

#include "platform/Services.h"

namespace GGame {

ToastMessage& ToastMessage::Instance() {
  static ToastMessage _instance;
  return _instance;
}

void ToastMessage::Init() { platform::Platform().device(); }

void ToastMessage::showToastOnUiThread(const std::string& text) {
  m_text = text;
  showToast();
}

void ToastMessage::showToast() {
  spdlog::info("ToastMessage: Running on UI thread");
  platform::Platform().device().Toast(m_text);
}

}  // namespace GGame
