/*
 * Writes the calls as short texts into one list, so a test can check their order too; the key is
 * kept apart, and a second Instance call replaces it.
 */
#pragma once
// FakeAttributionSdk: records calls.
#include <string>
#include <vector>

#include "platform/AttributionSdk.h"

namespace platform {

class FakeAttributionSdk final : public AttributionSdk {
public:
  std::vector<std::string> calls;
  std::string apiKey;
  void Instance(const std::string& key) override {
    apiKey = key;
    calls.push_back("instance");
  }
  void SetAppStoreType(AppStoreType type) override {
    calls.push_back(type == AppStoreType::GooglePlay ? "store:googleplay" : "store:other");
  }
  void Connect() override { calls.push_back("connect"); }
};

}  // namespace platform
