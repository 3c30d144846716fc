#include "engine/render/SpriteRenderer.h"
#include "game/crowd/ProgressRing.h"
#include "tests/crowd/CrowdFixture.h"

namespace GGame::test {

TEST(CircleSpriteTestRing, SectorRule) {
  struct Case {
    int i, j;
    float half;
    bool in;
  };
  // Ring of radii 80..100 centred at (100, 100).
  const Case cases[] = {
      {100, 190, 45, true},                       // straight up, in the sector
      {190, 100, 45, false},                      // to the right, outside a 90 degree sector
      {100, 10, 180, false},                      // straight below at 360 degrees: exactly 180 is left out
      {190, 100, 180, true}, {100, 10, 0, true},  // 0 degrees: the whole ring
      {100, 100, 0, false},                       // the centre is inside the inner radius
  };
  for (const Case& c : cases)
    EXPECT_EQ(ProgressRing::InRing(c.i, c.j, 80, 100, c.half), c.in) << c.i << "," << c.j << " @" << c.half;
}

// A ring shrinking in place, as the change of clothes redraws it, ends with the same pixels as a ring drawn fresh,
// whether it is drawn every frame, every few frames or only at the end.
TEST_F(CrowdTest, RingRedrawnInPlaceMatchesAFreshDrawing) {
  for (const int drawnEvery : {1, 3, 1000}) {
    auto* ring = eng::CreateGameObject("ring")->AddComponent<ProgressRing>();
    int step = 0;
    for (float angle = 360; angle >= 40; angle -= 8, ++step) {
      ring->testCircleAngle = angle;
      ring->CreatCir();
      if (step % drawnEvery == 0) (void)ring->spriteRender->sprite->pixels();
    }
    auto* sprite = ring->spriteRender->sprite.get();
    ASSERT_NE(sprite, nullptr);
    const auto fresh = ring->CreateSprite(ring->testMinRadius, ring->testMaxRadius, 40 * 0.5f, ring->testCircleColor);
    EXPECT_EQ(sprite->pixels(), fresh->pixels()) << "drawn every " << drawnEvery << " steps";
  }
}

}  // namespace GGame::test
