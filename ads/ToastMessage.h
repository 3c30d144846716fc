#pragma once
// ToastMessage: shows a short on-screen message through the device bridge. Created on first use.
#include <string>

namespace GGame {

class ToastMessage {
public:
  static ToastMessage& Instance();
  /// Prepares the bridge; called by Ads at start-up.
  void Init();
  /// Keeps the text and shows it.
  void showToastOnUiThread(const std::string& text);

private:
  void showToast();
  std::string m_text;
};

}  // namespace GGame
