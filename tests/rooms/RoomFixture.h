#pragma once
// An island root with content anchors for rooms, money tables and VIPs, built by the real room prefabs, and
// helpers to queue contestants and watch them die.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/core/ContentAnchor.h"
#include "game/core/Progression.h"
#include "game/crowd/GamePerson.h"
#include "game/crowd/IslandOpenings.h"
#include "prefabs/GameAnchorBuilders.h"
#include "prefabs/PersonPrefabs.h"
#include "prefabs/RoomPrefabs.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "game/profile/Wallet.h"
#include "game/rooms/GameRoom.h"
#include "game/rooms/GlassRound.h"
#include "game/rooms/WoodenRoomEnter.h"
#include "tests/game/StandInLinks.h"
#include "tests/physics/PhysicsFixture.h"

namespace GGame::test {

class RoomFixture : public eng::test::PhysicsTest {
protected:
  User& user = Game::User();
  Wallet wallet{user};
  std::vector<eng::Ref<GamePerson>> watched;
  eng::GameObject* island = nullptr;
  StandInLinks stand;
  IslandOpenings openings;

  std::unique_ptr<eng::PreferenceStore> previous;

  void SetUp() override {
    previous = eng::SetPrefs(std::make_unique<eng::MemoryPreferenceStore>());
    user.SetIslands(ProfileIslands(Rules()));  // the shipped islands' tables and flags
    user.Init();
    island = Make("Island2");
  }
  void TearDown() override { eng::SetPrefs(std::move(previous)); }
  /// Starts over on a fresh island and store (for a loop of seeds inside one test).
  void Restart() {
    eng::Destroy(*island);
    Step();
    TearDown();
    watched.clear();
    SetUp();
  }

  /// The builders the game builds its islands with, calling up into the stand-ins.
  std::map<std::string, AnchorBuilder> Builders() {
    return GameAnchorBuilders({.openings = openings,
                               .models = stand.models,
                               .hireDoor = stand,
                               .tables = stand,
                               .wallet = wallet,
                               .upgrades = stand.upgrades});
  }
  /// Runs the game's builders over the island's room, table and VIP anchors, in the layout reader's list order.
  void BuildAnchors() {
    const auto builders = Builders();
    for (const char* group : {"moneyTables", "rooms", "vips"}) {
      eng::Transform* root = island->transform().Find(group);
      if (!root) continue;
      for (eng::Transform* anchor : root->children()) {
        const ContentAnchor& values = *anchor->gameObject().GetComponent<ContentAnchor>();
        builders.at(group)(
            anchor->gameObject(),
            {.group = group, .name = anchor->gameObject().name, .size = values.size, .values = values.values});
      }
    }
  }
  /// A layout entry under island/group, as the scene builder places it.
  eng::GameObject* Anchor(const std::string& group, const std::string& name, glm::vec3 at, nlohmann::json values) {
    eng::Transform* root = island->transform().Find(group);
    if (!root) root = &Make(group, &island->transform())->transform();
    eng::GameObject* anchor = Make(name, root);
    anchor->transform().setLocalPosition(at);
    auto* content = anchor->AddComponent<ContentAnchor>();
    content->group = group;
    content->values = std::move(values);
    return anchor;
  }

  /// One room of `kind` ("WoodenGame", "DalgonaRoom", "BridgeGame") with a table and `vips` VIPs paying onto it;
  /// the room is built open (its flag set beforehand by the caller) and has run its first frame.
  template <class Room>
  Room* BuildRoom(const std::string& kind, nlohmann::json values, int vips = 2) {
    eng::GameObject* anchor = Anchor("rooms", kind + "1", {0, 0, 0}, std::move(values));
    Anchor("moneyTables", "MoneyTable1", {20, 0, 0},
           {{"num", 3}, {"IsNum", 1}, {"Cashcount", 5}, {"room", kind + "1"}});
    for (int i = 0; i < vips; ++i)
      Anchor("vips", "Vip" + std::to_string(i + 1), {20.0f + 2.0f * i, 0, 4}, {{"table", 1}});
    BuildAnchors();
    Step();
    return anchor->GetComponent<Room>();
  }

  /// A contestant standing in place `place` of the entry zone, waiting.
  GamePerson* Queue(GameRoom& room, int place) {
    WoodenRoomEnter& zone = *room.enterZone;
    eng::GameObject* go = ContestantPrefab()(&zone.transform());
    go->transform().setLocalPosition(zone.locations[static_cast<size_t>(place)]);
    auto* person = go->GetComponent<GamePerson>();
    person->GameType = GamePersonType::Wait;
    zone.Games[static_cast<size_t>(place)] = person;
    return person;
  }
  void QueueAll(GameRoom& room) {
    for (int place = 0; place < WoodenRoomEnter::kPlaceCount; ++place) watched.push_back(Queue(room, place));
  }

  /// Stored bundles of the fixture's table (its "num" is 3).
  int TableHeight() { return user.MoneyTable(3)->Value(); }

  /// Steps the loop, noting for every watched contestant when its payout was triggered.
  struct Watch {
    eng::Ref<GamePerson> person;
    double seatedAt = -1;  ///< first frame its GameType read Wooden
    double paidAt = -1;    ///< first frame its Das read true
    int jumpsAtFall = -1;  ///< its glass round's jumps when it paid
  };
  std::vector<Watch> Run(double seconds) {
    std::vector<Watch> log;
    for (const auto& p : watched) log.push_back({p});
    double t = 0;
    for (int frame = 0; frame < static_cast<int>(seconds / frameTime + 0.5); ++frame) {
      Step();
      t += frameTime;
      for (Watch& w : log) {
        const GamePerson* p = w.person.Get();
        if (!p) continue;
        if (w.seatedAt < 0 && p->GameType == GamePersonType::Wooden) w.seatedAt = t;
        if (w.paidAt < 0 && p->Das) {
          w.paidAt = t;
          if (const auto* glass = dynamic_cast<const GlassRound*>(p->Round())) w.jumpsAtFall = glass->JumpsStarted();
        }
      }
    }
    return log;
  }
  static int Paid(const std::vector<Watch>& log) {
    int n = 0;
    for (const Watch& w : log) n += w.paidAt >= 0;
    return n;
  }
};

}  // namespace GGame::test
