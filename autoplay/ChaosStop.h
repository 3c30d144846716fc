#pragma once
// ChaosStop: ends a careless run at an aimed moment (--chaos-stop MOMENT:HOW:FRAMES), where a kill or a quit does
// the most harm: FRAMES frames after the first VIP payment, port tick, welcome-back offer, travel card or new-season
// offer seen on the avatar's island. A kill is SIGKILL, a quit SIGTERM (the game's own clean quit). A kill is traced first
// ("chaos": stop), so the trace holds every event of the frames before it. A quit ends the run only after the rest
// of its frame (a tap in it may still pay the welcome-back offer), so it is traced as the game quits: "popup" then
// says whether the offer still stood when the run ended.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace GGame {

class ChaosStop : public eng::Behaviour {
public:
  enum class Moment { Payment, PortTick, WelcomeBack, Sailing, Season };
  struct Aim {
    Moment at = Moment::Payment;
    bool kill = true;
    int frames = 0;
  };

  /// "payment:kill:17"; null when malformed.
  static std::optional<Aim> Parse(std::string_view text);
  /// What Parse takes, for the command line's help and errors.
  static std::string Usage();

  void Set(Aim aim) { aim_ = aim; }
  void Update() override;
  void OnApplicationQuit() override;

private:
  bool Seen();
  void TraceStop() const;

  Aim aim_;
  int left_ = -1;  // frames to go once the moment was seen
  bool stopped_ = false;
  int shownFlies_ = 0;
  int coins_ = -1;
};

}  // namespace GGame
