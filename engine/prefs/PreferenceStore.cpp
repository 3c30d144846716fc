/*
 * Implements nested transactions by counting depth in the store, so the outermost scope alone
 * begins and ends the group, and holds the process-wide store behind Prefs.
 */
#include "engine/prefs/PreferenceStore.h"

#include "engine/prefs/MemoryPreferenceStore.h"

#include <exception>

#include <spdlog/spdlog.h>

namespace eng {

PreferenceTransaction::PreferenceTransaction(PreferenceStore& store)
    : m_store(store), m_uncaught(std::uncaught_exceptions()) {
  if (m_store.m_groupDepth++ == 0) {
    m_store.m_groupFailed = false;
    m_store.BeginGroup();
  }
}

PreferenceTransaction::~PreferenceTransaction() {
  // Comparing counts lets a scope opened during unwinding still commit: 1 at the start and 1 at
  // the end is a normal exit, 2 is a failure. The flag stays set until the next group begins.
  if (std::uncaught_exceptions() > m_uncaught) m_store.m_groupFailed = true;
  if (--m_store.m_groupDepth == 0) m_store.EndGroup(!m_store.m_groupFailed);
}

namespace {
std::unique_ptr<PreferenceStore>& CurrentStore() {
  static std::unique_ptr<PreferenceStore> store;
  return store;
}
}  // namespace

PreferenceStore& Prefs() {
  auto& store = CurrentStore();
  if (!store) {
    spdlog::warn("prefs: no preference store installed; using a memory store, nothing will be saved");
    store = std::make_unique<MemoryPreferenceStore>();
  }
  return *store;
}

std::unique_ptr<PreferenceStore> SetPrefs(std::unique_ptr<PreferenceStore> store) {
  auto previous = std::move(CurrentStore());
  CurrentStore() = std::move(store);
  return previous;
}

}  // namespace eng
