/*
 * Starts the attribution SDK and mirrors its milestones to GAWrapper. Awake must run before Start,
 * because it loads the key and initialises the flag that Start and Connect use.
 */
#include "analytics/TenjinScript.h"

#include "analytics/GAWrapper.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "platform/Services.h"

namespace GGame {
namespace {

void Report(void (GAWrapper::*event)()) {
  // Without a wrapper the event is dropped, not queued.
  if (GAWrapper* wrapper = GAWrapper::Instance()) (wrapper->*event)();
}

}  // namespace

void TenjinScript::Awake() {
  eng::DontDestroyOnLoad(gameObject());
  m_apiKey = platform::Platform().settings.attributionApiKey;
  TenjinHasConnected.Init();
}

void TenjinScript::Start() {
  if (!TenjinHasConnected.Value()) {
    TenjinHasConnected.SetValue(true);
    Report(&GAWrapper::DE_Tenjin_Connect_Old);
  }
  Connect();
}

void TenjinScript::OnApplicationPause(bool paused) {
  if (!paused) Report(&GAWrapper::DE_Tenjin_On_MainPage);
}

void TenjinScript::Connect() {
  // Sent before the SDK calls, so it records an attempt rather than a success.
  Report(&GAWrapper::DE_Tenjin_Connect);
  platform::AttributionSdk& sdk = platform::Platform().attribution();
  sdk.Instance(m_apiKey);
  sdk.SetAppStoreType(platform::AppStoreType::GooglePlay);
  sdk.Connect();
}

}  // namespace GGame
