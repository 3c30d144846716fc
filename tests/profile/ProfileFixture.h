/*
 * Gives profile tests the shipped islands' defaults and a memory-backed store that logs the keys
 * written to it. SetUp installs that store as the process-wide preferences and TearDown puts the
 * previous one back, so profile code and the test work on the same data. Tests use store() to seed
 * values, read results and inspect or clear the log.
 */
#pragma once

#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/core/IslandLayout.h"
#include "game/core/Progression.h"
#include "game/profile/User.h"

#include <gtest/gtest.h>

// What the shipped content's islands give the profile; fails the test when the content cannot be read.
inline std::vector<GGame::IslandDefaults> ShippedIslands() {
  GGame::ContentError error;
  auto layouts = GGame::LoadAllIslandLayouts(error);
  // Rules are read only if the layouts loaded; either failure leaves this empty, and the function
  // then returns no islands, since EXPECT_TRUE does not stop it.
  auto rules = layouts ? GGame::ReadProgression(*layouts, error) : std::nullopt;
  EXPECT_TRUE(rules) << error.Message();
  return rules ? GGame::ProfileIslands(*rules) : std::vector<GGame::IslandDefaults>{};
}

// Records the key of every write, in order, on top of a memory store.
class RecordingStore final : public eng::PreferenceStore {
public:
  // A key written twice appears twice, and deletes are not logged.
  std::vector<std::string> writes;

  int GetInt(std::string_view k, int d = 0) const override { return m_inner.GetInt(k, d); }
  float GetFloat(std::string_view k, float d = 0.0f) const override { return m_inner.GetFloat(k, d); }
  std::string GetString(std::string_view k, std::string_view d = {}) const override { return m_inner.GetString(k, d); }
  void SetInt(std::string_view k, int v) override { Note(k), m_inner.SetInt(k, v); }
  void SetFloat(std::string_view k, float v) override { Note(k), m_inner.SetFloat(k, v); }
  void SetString(std::string_view k, std::string_view v) override { Note(k), m_inner.SetString(k, v); }
  bool HasKey(std::string_view k) const override { return m_inner.HasKey(k); }
  void DeleteKey(std::string_view k) override { m_inner.DeleteKey(k); }
  void DeleteAll() override { m_inner.DeleteAll(); }
  std::vector<std::string> Keys() const override { return m_inner.Keys(); }

private:
  void Note(std::string_view key) { writes.emplace_back(key); }
  // Groups do nothing here: writes reach the inner store at once and stay there even when a
  // transaction fails.
  void BeginGroup() override {}
  void EndGroup(bool) override {}
  eng::MemoryPreferenceStore m_inner;
};

// Installs a fresh recording store as eng::Prefs() for each test.
class ProfileTest : public testing::Test {
protected:
  void SetUp() override {
    auto store = std::make_unique<RecordingStore>();
    // Taken before the move gives ownership away; the pointer is valid only while this store is
    // installed.
    m_store = store.get();
    m_previous = eng::SetPrefs(std::move(store));
  }
  void TearDown() override { eng::SetPrefs(std::move(m_previous)); }
  RecordingStore& store() { return *m_store; }

private:
  RecordingStore* m_store = nullptr;
  std::unique_ptr<eng::PreferenceStore> m_previous;
};
