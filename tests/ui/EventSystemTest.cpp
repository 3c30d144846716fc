/*
 * Feeds raw pointer downs, moves and ups to the event system and checks which object is hit, which
 * callbacks run and in what order. Recorder components on different objects append "name:event"
 * entries to one log owned by the fixture, so a single vector comparison proves target and order
 * together. The second fixture puts one button on the canvas and checks its clicks, selection
 * state and tint, partly through press-by-name helpers and partly through raw pointer events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiAutomation.h"
#include "tests/ui/UiFixture.h"

namespace eng::ui::test {
namespace {

/// Writes every pointer callback it receives into a shared log.
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
  // Holds the log by reference, so the recorders of one test share a sequence and the order
  // between objects is kept. The vector must outlive the component's callbacks.
  explicit Recorder(std::vector<std::string>& log) : log_(log) {}
  void OnPointerDown(const PointerEventData&) override { Note("down"); }
  void OnPointerUp(const PointerEventData&) override { Note("up"); }
  void OnPointerClick(const PointerEventData&) override { Note("click"); }
  void OnBeginDrag(const PointerEventData&) override { Note("begin"); }
  void OnDrag(const PointerEventData& e) override {
    Note("drag");
    deltas.push_back(e.delta);
  }
  void OnEndDrag(const PointerEventData&) override { Note("end"); }
  std::vector<glm::vec2> deltas;

private:
  // Prefixes the owner's name, giving entries such as "A:down"; tests with two recorders need
  // unique object names to tell them apart.
  void Note(const char* what) { log_.push_back(gameObject().name + ":" + what); }
  std::vector<std::string>& log_;
};

class EventSystemTest : public UiTest {
protected:
  std::vector<std::string> log;
  // Initialised after the base fixture's members, so the canvas already exists at this point.
  EventSystem& events = GetEventSystem();

  Recorder* Listen(Graphic* g) { return g->gameObject().AddComponent<Recorder>(log); }
  // Sends no move and runs no frame between the two events, so whatever a tap triggers must happen
  // inside Process itself.
  void Tap(glm::vec2 at, int id = 0) {
    events.Process(PointerKind::Down, id, at);
    events.Process(PointerKind::Up, id, at);
  }
  // Turns a miss into the text "none", so hits and misses fit in the same table of expected names.
  std::string HitName(glm::vec2 at) {
    Graphic* g = events.Raycast(at);
    return g ? g->gameObject().name : "none";
  }
};

// Each point isolates one rule. For example, x = 680 lies in both Earlier (600 to 700) and Later
// (650 to 750), and the later sibling wins, while x = 620 lies in Earlier alone.
TEST_F(EventSystemTest, HitTestPrefersChildrenLaterSiblingsAndHigherCanvases) {
  Image* parent = MakeImage("Parent", canvasObject, {0, 0}, {500, 500});
  MakeImage("Child", &parent->gameObject(), {0, 0}, {100, 100});
  MakeImage("Earlier", canvasObject, {600, 0}, {100, 100});
  MakeImage("Later", canvasObject, {650, 0}, {100, 100});
  // The next three images are each excluded in a different way. They all lie on top of Parent, so
  // a correct hit test reports Parent there; hitting one of them would show up as its own name.
  Image* inactive = MakeImage("Inactive", canvasObject, {0, 400}, {100, 100});
  inactive->gameObject().SetActive(false);
  Image* disabled = MakeImage("Disabled", canvasObject, {100, 400}, {100, 100});
  disabled->setEnabled(false);
  MakeImage("NoRaycast", canvasObject, {200, 400}, {100, 100})->raycastTarget = false;
  GameObject* overlay = MakeCanvas("Overlay", 5);
  MakeImage("OnTop", overlay, {1000, 1000}, {80, 80});
  // Created after OnTop on purpose: creation order would favour this image, so the overlay's sort
  // order of 5 against the fixture canvas's 0 has to decide.
  MakeImage("Beneath", canvasObject, {1000, 1000}, {80, 80});

  const std::pair<glm::vec2, const char*> cases[] = {
      {{50, 50}, "Child"},    {{300, 300}, "Parent"},  {{620, 50}, "Earlier"},
      {{680, 50}, "Later"},   {{50, 450}, "Parent"},   {{150, 450}, "Parent"},
      {{250, 450}, "Parent"}, {{1040, 1040}, "OnTop"}, {{900, 1800}, "none"},
  };
  for (auto [at, expected] : cases) EXPECT_EQ(HitName(at), expected) << at.x << "," << at.y;
}

TEST_F(EventSystemTest, CanvasGroupThatDoesNotBlockLetsPointersThrough) {
  MakeImage("Beneath", canvasObject, {0, 0}, {100, 100});
  Image* cover = MakeImage("Cover", canvasObject, {0, 0}, {100, 100});
  EXPECT_EQ(HitName({50, 50}), "Cover");
  CanvasGroup* group = cover->gameObject().AddComponent<CanvasGroup>();
  group->alpha = 0;  // invisible still blocks
  EXPECT_EQ(HitName({50, 50}), "Cover");
  // Only this flag opens the way to the image below. Alpha 0 was checked first to show that
  // visibility and blocking are separate.
  group->blocksRaycasts = false;
  EXPECT_EQ(HitName({50, 50}), "Beneath");
}

TEST_F(EventSystemTest, ClickNeedsDownAndUpOnTheSameTarget) {
  Recorder* a = Listen(MakeImage("A", canvasObject, {0, 0}, {100, 100}));
  // B records too, so the log would show it if the release at x = 250 were delivered to the object
  // under the pointer instead of the pressed one.
  Listen(MakeImage("B", canvasObject, {200, 0}, {100, 100}));
  Tap({50, 50});
  events.Process(PointerKind::Down, 0, {50, 50});
  events.Process(PointerKind::Up, 0, {250, 50});  // released over B
  EXPECT_EQ(log, (std::vector<std::string>{"A:down", "A:up", "A:click", "A:down", "A:up"}));
  // The pointer went from x = 50 to x = 250 without a Move event, and a drag is reported only for
  // moves.
  EXPECT_TRUE(a->deltas.empty());
}

TEST_F(EventSystemTest, PressBubblesToTheNearestHandlerAbove) {
  Image* panel = MakeImage("Panel", canvasObject, {0, 0}, {300, 300});
  Listen(panel);
  // The icon is the topmost hit at (25, 25) but has no handler, so the press has to climb to its
  // parent. Down, up and click must all arrive there.
  MakeImage("Icon", &panel->gameObject(), {0, 0}, {50, 50});
  Tap({25, 25});
  EXPECT_EQ(log, (std::vector<std::string>{"Panel:down", "Panel:up", "Panel:click"}));
}

// The first move yields both "begin" and "drag", so no movement is lost at the start. Deltas are
// measured from the previous event: 110 - 100 = 10, then 700 - 110 = 590 and 130 - 100 = 30. The
// release reports "up" before "end", with no click.
TEST_F(EventSystemTest, DragDeliversDeltasToThePressedObject) {
  Recorder* pad = Listen(MakeImage("Pad", canvasObject, {0, 0}, {500, 500}));
  events.Process(PointerKind::Down, 3, {100, 100});
  events.Process(PointerKind::Move, 3, {110, 100});
  events.Process(PointerKind::Move, 3, {700, 130});  // outside the pad: the drag stays with it
  events.Process(PointerKind::Up, 3, {700, 130});
  EXPECT_EQ(log, (std::vector<std::string>{"Pad:down", "Pad:begin", "Pad:drag", "Pad:drag", "Pad:up", "Pad:end"}));
  ASSERT_EQ(pad->deltas.size(), 2u);
  EXPECT_EQ(pad->deltas[0], glm::vec2(10, 0));
  EXPECT_EQ(pad->deltas[1], glm::vec2(590, 30));
}

// The press position decides the route for the whole gesture. It starts at (500, 300), off the
// button, so the later move and release over the button still go to the world callbacks and the
// button logs nothing. The drag entry is 50 - 500 = -450.
TEST_F(EventSystemTest, GesturesOutsideTheUiGoToTheWorldPath) {
  Listen(MakeImage("Button", canvasObject, {0, 0}, {100, 100}));
  std::vector<std::string> world;
  events.worldPointer.down.Add(
      [&](const PointerEventData& e) { world.push_back("down" + std::to_string(e.pointerId)); });
  events.worldPointer.drag.Add(
      [&](const PointerEventData& e) { world.push_back("drag" + std::to_string(int(e.delta.x))); });
  events.worldPointer.up.Add([&](const PointerEventData&) { world.push_back("up"); });

  events.Process(PointerKind::Down, 1, {500, 300});
  EXPECT_FALSE(events.IsPointerOverUI(1));
  events.Process(PointerKind::Move, 1, {50, 50});  // passes over the button
  events.Process(PointerKind::Up, 1, {50, 50});
  EXPECT_EQ(world, (std::vector<std::string>{"down1", "drag-450", "up"}));
  EXPECT_TRUE(log.empty());
}

// The two presses overlap, and the second pointer is released first. Each release must be matched
// with the press of its own id, otherwise the clicks would go missing or land on the wrong image.
TEST_F(EventSystemTest, PointersAreIndependent) {
  Listen(MakeImage("A", canvasObject, {0, 0}, {100, 100}));
  Listen(MakeImage("B", canvasObject, {200, 0}, {100, 100}));
  events.Process(PointerKind::Down, 0, {50, 50});
  events.Process(PointerKind::Down, 1, {250, 50});
  events.Process(PointerKind::Up, 1, {250, 50});
  events.Process(PointerKind::Up, 0, {50, 50});
  EXPECT_EQ(log, (std::vector<std::string>{"A:down", "B:down", "B:up", "B:click", "A:up", "A:click"}));
}

class ButtonTest : public UiTest {
protected:
  // Declaration order matters: the button is added to the image's object, so the image must be
  // initialised first. It covers x 100 to 300 and y 100 to 200.
  Image* image = MakeImage("Play", canvasObject, {100, 100}, {200, 100});
  Button* button = image->gameObject().AddComponent<Button>();
  int clicks = 0;
  void SetUp() override {
    button->onClick.Add([this] { ++clicks; });
  }
};

TEST_F(ButtonTest, PressByNameClicksThroughTheEventPath) {
  EXPECT_TRUE(PressButton("Play"));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(PressButton("NoSuchButton"));

  // Added last, so it lies above the button and takes the hit. The press helper reports false and
  // the count stays at 1, which shows that it does not call the button directly.
  MakeImage("Cover", canvasObject, {0, 0}, {1080, 1920});  // a full-screen pop-up over it
  EXPECT_FALSE(PressButton("Play"));
  EXPECT_EQ(clicks, 1);
}

// A click can be refused by the button's own flag or by a canvas group on an ancestor. The final
// count of 1 proves that neither refused press reached the listener.
TEST_F(ButtonTest, RefusesClicksWhenNotInteractable) {
  button->setInteractable(false);
  EXPECT_FALSE(Press(*button));
  EXPECT_EQ(button->currentSelectionState(), Button::SelectionState::Disabled);

  button->setInteractable(true);
  CanvasGroup* group = canvasObject->AddComponent<CanvasGroup>();
  group->interactable = false;
  EXPECT_FALSE(Press(*button));
  group->interactable = true;
  EXPECT_TRUE(Press(*button));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, InactiveButtonIsNotFound) {
  image->gameObject().SetActive(false);
  EXPECT_EQ(FindButton("Play"), nullptr);
}

TEST_F(ButtonTest, TintFollowsPressAndRelease) {
  // Without a fade the tint must be right straight after each event, so the checks need no frames
  // in between.
  button->colors.fadeDuration = 0;
  EventSystem& events = GetEventSystem();
  events.Process(PointerKind::Down, 0, {150, 150});
  EXPECT_EQ(image->tint, button->colors.pressedColor);
  events.Process(PointerKind::Up, 0, {150, 150});
  EXPECT_EQ(image->tint, button->colors.normalColor);
  button->setInteractable(false);
  EXPECT_EQ(image->tint, button->colors.disabledColor);
}

TEST_F(ButtonTest, ClickThatDestroysTheButtonIsSafe) {
  // Runs while the button's own click is still being dispatched, after the counting listener from
  // SetUp. The press must still report success.
  button->onClick.Add([this] { Destroy(image->gameObject()); });
  EXPECT_TRUE(PressButton("Play"));
  // Gives the destruction a frame to complete before the lookup.
  Step();
  EXPECT_EQ(FindButton("Play"), nullptr);
}

}  // namespace
}  // namespace eng::ui::test
