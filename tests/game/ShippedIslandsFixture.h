#pragma once
// The shipped game as the binary composes it, on the shipped islands, with island helpers for the stall tests.
// The store notes what each commit wrote, and the trace events are kept, so a test can check both.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Trace.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/GamePlay.h"
#include "game/core/PlayerController.h"
#include "game/economy/Island.h"
#include "game/economy/IslandMan.h"
#include "game/economy/TravelGate.h"
#include "prefabs/EconomyPrefabs.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "tests/app/ComposedGameFixture.h"

namespace GGame::test {

/// The game's own store with the keys of every commit noted: a write on its own, or all writes of one transaction.
class CommitLogStore final : public eng::PreferenceStore {
public:
  std::vector<std::set<std::string>> commits;

  explicit CommitLogStore(std::unique_ptr<eng::PreferenceStore> inner) : inner_(std::move(inner)) {}

  int GetInt(std::string_view k, int d = 0) const override { return inner_->GetInt(k, d); }
  float GetFloat(std::string_view k, float d = 0.0f) const override { return inner_->GetFloat(k, d); }
  std::string GetString(std::string_view k, std::string_view d = {}) const override { return inner_->GetString(k, d); }
  void SetInt(std::string_view k, int v) override { Note(k), inner_->SetInt(k, v); }
  void SetFloat(std::string_view k, float v) override { Note(k), inner_->SetFloat(k, v); }
  void SetString(std::string_view k, std::string_view v) override { Note(k), inner_->SetString(k, v); }
  bool HasKey(std::string_view k) const override { return inner_->HasKey(k); }
  void DeleteKey(std::string_view k) override { inner_->DeleteKey(k); }
  void DeleteAll() override { inner_->DeleteAll(); }
  std::vector<std::string> Keys() const override { return inner_->Keys(); }
  void Checkpoint() override { inner_->Checkpoint(); }
  std::string RecoveryNotice() const override { return inner_->RecoveryNotice(); }

  /// The commit that wrote `key` last; empty when none did.
  std::set<std::string> CommitOf(const std::string& key) const {
    for (auto it = commits.rbegin(); it != commits.rend(); ++it)
      if (it->contains(key)) return *it;
    return {};
  }

private:
  void Note(std::string_view key) {
    if (grouped_) group_.emplace(key);
    else commits.push_back({std::string(key)});
  }
  // The group is one transaction of the game's store too; one ended by an exception unwinds both.
  void BeginGroup() override {
    grouped_ = true;
    group_.clear();
    transaction_.emplace(*inner_);
  }
  void EndGroup(bool commit) override {
    grouped_ = false;
    transaction_.reset();
    if (commit && !group_.empty()) commits.push_back(group_);
  }
  std::unique_ptr<eng::PreferenceStore> inner_;
  std::optional<eng::PreferenceTransaction> transaction_;
  bool grouped_ = false;
  std::set<std::string> group_;
};

class ShippedIslandsTest : public app::test::ComposedGameTest {
protected:
  void SetUp() override {
    ComposedGameTest::SetUp();
    eng::Trace::SetObserver([this](const nlohmann::ordered_json& line) { events.push_back(line); });
  }
  void TearDown() override {
    eng::Trace::SetObserver({});
    ComposedGameTest::TearDown();
  }
  void OnComposed() override {
    auto store = std::make_unique<CommitLogStore>(eng::SetPrefs(nullptr));
    store_ = store.get();
    eng::SetPrefs(std::move(store));
  }

  /// Composes the game from the profile as the test left it; the stage is ready and the avatar there.
  void Boot() {
    Compose();
    if (HasFatalFailure()) return;
    avatar = GamePlay::Instance()->player.Get();
    ASSERT_NE(avatar, nullptr);
  }
  /// Boot with the tutorial over, on island `island` (1 to 3).
  void BootPlaying(int island = 1) {
    Game::User().FinishGuide.SetValue(true);
    Game::User().SetLevelNum(island);
    Boot();
  }

  IslandMan& Islands() const { return *GamePlay::Instance()->islandMan; }
  Island& IslandAt(int index) const { return *Islands().At(index); }
  /// Every T on island `index` (0 to 2), shown or hidden.
  template <class T>
  std::vector<T*> On(int index) const {
    return IslandAt(index).gameObject().GetComponentsInChildren<T>(true);
  }

  /// Puts the avatar there as a walk would and lets the physics see it.
  void WalkTo(glm::vec3 at, int frames = 2) {
    avatar->transform().setPosition(at);
    if (eng::Rigidbody* body = avatar->rigi.Get()) body->MovePosition(at);
    Step(frames);
  }
  /// The gate of island `index` that leads on (back false) or back.
  TravelGate* Gate(int index, bool back) const {
    for (TravelGate* gate : On<TravelGate>(index))
      if (gate->back == back) return gate;
    return nullptr;
  }
  /// Walks through that gate and waits until the pop-up has switched the islands.
  void Travel(int from, bool back) {
    TravelGate* gate = Gate(from, back);
    ASSERT_NE(gate, nullptr);
    WalkTo(gate->transform().position());
    RunSeconds(kTravelShow + 1.2);
  }
  /// Far from everything on the current island.
  void Away() { WalkTo(IslandAt(Game::User().LevelNum() - 1).StartPos); }

  /// How many trace events named `ev` carry every given field value.
  int CountEvents(const std::string& ev,
                  const nlohmann::ordered_json& fields = nlohmann::ordered_json::object()) const {
    int n = 0;
    for (const auto& line : events) {
      if (line.value("ev", "") != ev) continue;
      bool all = true;
      for (const auto& [key, value] : fields.items()) all = all && line.contains(key) && line[key] == value;
      n += all ? 1 : 0;
    }
    return n;
  }

  CommitLogStore& store() const { return *store_; }

  PlayerController* avatar = nullptr;
  std::vector<nlohmann::ordered_json> events;

private:
  CommitLogStore* store_ = nullptr;
};

}  // namespace GGame::test
