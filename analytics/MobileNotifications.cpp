/*
 * Keeps one component alive across scenes to supply notification texts and read back a stored
 * login time. Awake decides which copy survives and the destructor gives up its place, with
 * s_instance as the shared record. GetMessages and Test do not touch that record.
 */
#include "analytics/MobileNotifications.h"

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PreferenceStore.h"

namespace GGame {

MobileNotifications::~MobileNotifications() {
  // A duplicate destroyed by Awake fails this test, so the surviving copy stays registered.
  if (s_instance == this) s_instance = nullptr;
}

void MobileNotifications::Awake() {
  if (s_instance && s_instance != this) {
    eng::Destroy(gameObject());
    return;
  }
  s_instance = this;
  eng::DontDestroyOnLoad(gameObject());
}

const std::vector<MobileNotifications::MessageContent>& MobileNotifications::GetMessages() {
  if (Messages.empty())
    Messages = {
        {"Time to relax your brain!", "Can you pack all the goods?\U0001F914"},
        {"\U0001F4A1Time to solve the puzzle!", "Check your intelligence!\U0001F601"},
        {"Are you a puzzle master?", "\U0001F440Do not hesitate!Prove yourself now! \U0001F440"},
        {"\u2757We need an assistant now!", "\U0001F4E6Don\u2019t let the goods fall out!"},
        {"\U0001F525Come join the challenge!", "\u26D3Connect each belt carefully!"},
    };
  // The reference is to the member itself, so it is valid no longer than this component.
  return Messages;
}

std::optional<DateTime> MobileNotifications::Test(DateTime now) {
  const std::string text = DateTimeHelper::Format(now);
  spdlog::info("{}", text);
  const auto parsed = DateTimeHelper::Parse(eng::Prefs().GetString(LastLoginTime, text));
  if (!parsed) spdlog::warn("MobileNotifications: \"{}\" is not a date and time", LastLoginTime);
  return parsed;
}

}  // namespace GGame
