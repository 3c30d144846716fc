#pragma once
// GAWrapper: every analytics event of the game. Callers pass levels, ids and flags; the wrapper builds the exact
// event strings (dashboards depend on them, typing variants included). Also the remote values that steer
// advertising and the player's A/B group. One per process: GAWrapper::Instance() (null before it is created);
// the static operations work without it.
#include <cstdint>
#include <string>

#include "analytics/ABTest.h"
#include "analytics/AdTypes.h"
#include "engine/core/Behaviour.h"
#include "platform/AnalyticsSdk.h"

namespace GGame {

class GAWrapper : public eng::Behaviour {
public:
  static GAWrapper* Instance() { return s_instance; }
  static inline bool Inited = false;
  /// Puts the statics back to their start-up values (a fresh engine, as in tests).
  static void ResetStatics() { Inited = false; }

  std::string currentRewardedVideoPlacement;  // empty: no rewarded timer running
  GGame::ABTest ABTest;

  ~GAWrapper() override;
  void Awake() override;
  void OnApplicationPause(bool paused) override;

  // --- remote values (their defaults until the service's values are ready)
  static int GetRemoteInt(const std::string& key, int defaultValue);
  static std::string GetRemoteString(const std::string& key, const std::string& defaultValue);
  static bool ShowAd();                 // "show_ad" != 0
  static int InterstitialRuler();       // "in_ruler"
  static int InterstitialStartLevel();  // "in_startlv"
  static int InterstitialInterval();    // "in_interval", seconds
  static int InterstitialLevel();       // "in_played", levels
  static bool IsShowUIBanner();         // "banner" == 1
  static int InterstitialOrderRuler();  // "in_order"
  static int revive_ruler();            // "revive_ruler"
  static void onCommandCenterUpdate();

  // --- ad utilities
  static platform::AnalyticsAdType GetGAADType(AdType type);
  static std::string GetAdName(Advertiser ad);
  static bool getLatestAdError(const std::string& error, Advertiser ad);
  void StartRewardTimer(const std::string& adid);
  /// Milliseconds the rewarded ad was on screen.
  int64_t StopRewardTimer(const std::string& adid);

  // --- ad design events
  static void Ad_Banner_Req_Times();
  static void Ad_Banner_Loaded_Times(const std::string& advertiser);
  static void Ad_Banner_Show_Times(const std::string& advertiser);
  static void Ad_Banner_Click_Times(const std::string& advertiser);
  static void Ad_Inter_Req_Times();
  static void Ad_Inter_Loaded_Times(const std::string& advertiser);
  static void Ad_Inter_Show_Times(const std::string& advertiser);
  static void Ad_Inter_Show_Times(const std::string& advertiser, int level);
  static void Ad_Inter_Click_Times(const std::string& advertiser);
  static void Ad_Reward_Req_Times();
  static void Ad_Reward_Loaded_Times(const std::string& advertiser);
  static void Ad_Reward_Show_Times(const std::string& advertiser);
  static void Ad_Reward_Click_Times(const std::string& advertiser);

  // --- design events
  void DesignEvent(const std::string& eventId);
  void DE_Tenjin_Deeplink(const std::string& data);
  void DE_Tenjin_Connect();
  void DE_Tenjin_Connect_Old();
  void DE_Tenjin_On_MainPage();
  void DE_Tenjin(const std::string& data);
  void DE_Enter();
  void DE_Sound();
  void DE_Vibrate();
  void DE_Shop();
  void DE_ShopRandom();
  void DE_ShopSelect(int id);
  void DE_PushEnter();
  void HomePageGamePageLevelRepeatDead(int level, int dead);
  void OnUserEnterMainPageClickButtonDesignEvent();

  // --- progression events of the game flow
  void OnProgressionStart(int levelNumber);
  void OnProgressionComplete(int levelNumber);
  void OnProgressionFailScore(int levelNumber);
  void OnProgressionClickNextLevel(int levelNumber);
  void PE_StartGameTimes(int level);
  void PE_StartMiniGameTimes(int level, const std::string& minigame);
  void PE_StartGamePeople(int level);
  void PE_CompleteGamePeople(int level);
  void PE_FailGameTimes(int level);
  void PE_FailGamePeople(int level);
  void PE_ResetClickCount(int level, int count);
  void PE_SuccessPageInterstitialOnClickNext(int level);
  void PE_FailPageInterstitialOnClickRestart(int level);
  void PE_CompleteReplaypageTimes(int level);
  void PE_ResetClick(int level);
  void PE_ClickShop(int level);
  void PE_HeartHitTimes(int level);
  void PE_UndoClick(int level);
  void PE_ChallengeFail(int level, bool isTimeout);
  void Guide1_Straight();
  void Guide2_Right();
  void Guide3_Left();
  void Guide4_Shift();
  void Guide5_Revers();

  // --- progression events of the screens and rewards
  void PE_ShowReviveScreen_Times(int level);
  void PE_ShowReviveScreen_People(int level);
  void PE_FailScreen_Retry(int level);
  void PE_FailScreen_Restart(int level);
  void PE_FailScreen_Skip(int level);
  void PE_VideoReviveClick(bool b, int level);
  void PE_VideoRevive(int level);
  void PE_CoinReviveClick(bool b, int level);
  void PE_CoinReive(int level);
  void PE_ReviveTimeClick(bool b, int level);
  void PE_ReviveTime(int level);
  void PE_SkipClick(int level);
  void PE_Skip(int level);
  void PE_CarSkinClick(int level);
  void PE_GoldClick(int level);
  void PE_SkinRewardClick(bool b, int level);
  void PE_SKinRewardGet(int level);
  void PE_DoubleCoinClick(bool b, int level);
  void PE_DoubleCoinGet(int level);
  void PE_TreasureClick(bool b, int level);
  void PE_TreasureGet(int level);
  void PE_ShopGetCar(int carId);
  void PE_ShopGetControl(int controlId);
  void PE_ShopGetColor(int carId, int colorId);

  // --- resource events
  void RE_ShopGoldBuySteerWheel(int steerId, int coin);
  void RE_ShopVideoGotSteerWheel(int steerId);
  void RE_ShopVideoGotCar(int carId);
  void RE_ShopVideoGotColor(int carId, int colorId);
  void RE_ShopBuySkin(int skinid, int cost);
  void RE_VideoSkin();
  void RE_ShopVideoSkin();
  void RE_VideRevive();
  void RE_CoinRevive();
  void RE_TimeRevive();
  void RE_VideoDoubleCoin();
  void RE_VideoTwoKey();
  void RE_VideoSkip();

  /// Purchases are not reported; both overloads send nothing.
  void NewBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                        const std::string& productId, const std::string& cardType, const std::string& receipt,
                        const std::string& signature);
  void NewBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                        const std::string& productId, const std::string& cardType, const std::string& receipt);

private:
  static inline GAWrapper* s_instance = nullptr;
  static void Design(const std::string& eventId);
  void InitABTest();
};

}  // namespace GGame
