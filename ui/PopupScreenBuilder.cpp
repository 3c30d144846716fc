/*
 * Assembles each pop-up as a tree of objects and ties it to the game. The result and reward
 * pop-ups go from back to front: backdrop, panel with texts and buttons, touch mask where there is
 * one, and then the screen component, whose fields are pointed at the parts just made. BindButton
 * comes last and refers to buttons by object name, so the name given to a button and the one bound
 * must agree. All this happens while the root is inactive; switching it on wakes the finished
 * screen. Timed phases come from small animator controllers whose end events carry names the
 * screen classes define.
 */
#include "ui/PopupScreenBuilder.h"

#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/AnimatedScale.h"
#include "ui/ButtonBinding.h"
#include "ui/CompleteScreen.h"
#include "ui/FailScreen.h"
#include "ui/PausedScreen.h"
#include "ui/PopupParts.h"
#include "ui/ReviveScreen2.h"
#include "ui/SkinReward.h"
#include "ui/SuccScreen.h"
#include "ui/VideoButton.h"

namespace GGame {

namespace {
using eng::GameObject;
using eng::Transform;

constexpr float kCompleteSeconds = 1.5f;  // how long the completion pop-up stays before the next island

// Starts empty; the screen gets it as LevelText and is the one to fill it in.
eng::ui::Text& AddLevelText(Transform& panel, float y, const UITheme& theme) {
  return MakeLabel(panel, "LevelText", Place::At(kAnchorCentre, {0, y}, {theme.sizes.popupWidth, 110}), "",
                   theme.sizes.titleFont, theme.colors.coin);
}

std::shared_ptr<const eng::AnimatorController> CompleteController() {
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->name = "CompleteScreen";
  eng::AnimatorState open = AnimState("Open", kCompleteSeconds);
  open.events = {{1.0f, CompleteScreen::kAnimFinishEvent}};
  controller->states = {open};
  return controller;
}

constexpr float kReviveOpenSeconds = 0.35f;
constexpr float kReviveCloseSeconds = 0.3f;
constexpr float kPulseSeconds = 0.8f;
// Used both as the animator state's name and as the key of the scale pose in AddPulse; the two
// must stay the same or the pose has no state to follow.
constexpr const char* kPulseState = "Pulse";

// Two states, each reporting its end to the screen. Open stands first and runs as the opening
// state, while Close is started by name from ReviveScreen::Close.
std::shared_ptr<const eng::AnimatorController> ReviveController() {
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->name = "ReviveScreen";
  eng::AnimatorState open = AnimState("Open", kReviveOpenSeconds);
  open.events = {{1.0f, ReviveScreen::kAnimOpenEvent}};
  eng::AnimatorState close = AnimState(ReviveScreen::kCloseState, kReviveCloseSeconds);
  // With an Anim set, ReviveScreen::Close only starts the state and leaves the outcome to this
  // event; without it the pop-up would shrink and then neither restart nor move on.
  close.events = {{1.0f, ReviveScreen::kAnimCloseEvent}};
  controller->states = {open, close};
  return controller;
}

// Loops and sends no events, so a pulse runs until its animator is disabled.
std::shared_ptr<const eng::AnimatorController> PulseController() {
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->name = "RevivePulse";
  controller->states = {AnimState(kPulseState, kPulseSeconds, true)};
  return controller;
}

/// The pop-up's animator on `screen`, whose events reach the screen, posing the panel: it pops open and shrinks away.
eng::Animator& AddReviveAnim(GameObject& screen, Transform& panel) {
  eng::Animator& anim = AddAnimator(screen, ReviveController());
  // The scale goes on the panel but follows the screen's animator, so the backdrop keeps its full
  // size while the panel moves.
  auto& pose = *panel.gameObject().AddComponent<AnimatedScale>();
  pose.Source = &anim;
  // Each pose is a state, a start scale, an end scale and an easing. OutBack runs a little past
  // 1.0 before settling there; InBack swells slightly before it falls to 0.
  pose.poses = {{"Open", 0.6f, 1.0f, eng::Ease::OutBack}, {ReviveScreen::kCloseState, 1.0f, 0.0f, eng::Ease::InBack}};
  return anim;
}

/// A part of the pop-up that pulses once the pop-up has opened.
eng::Animator& AddPulse(GameObject& part) {
  // The animator is made enabled. ReviveScreen::Start disables those listed in SubAnims and
  // OnAnimOpen enables them again, so the caller must put the returned animator in that list for
  // it to wait for the opening.
  eng::Animator& anim = AddAnimator(part, PulseController());
  auto& pose = *part.AddComponent<AnimatedScale>();
  pose.Source = &anim;
  pose.poses = {{kPulseState, 1.0f, 1.06f, eng::Ease::InOutSine}};
  return anim;
}

// Two pills of the same size lie in the same place. The back one is made first and stays whole, so
// it shows through as the front one empties.
eng::ui::Image& AddCountdownBar(Transform& panel, const UITheme& theme) {
  const glm::vec2 size{theme.sizes.popupWidth * 0.7f, 48};
  MakeImage(panel, "CountdownBack", Place::At(kAnchorCentre, {0, 130}, size), theme.colors.switchOff,
            theme.sprites.pill)
      .raycastTarget = false;
  eng::ui::Image& bar = MakeImage(panel, "CountdownBar", Place::At(kAnchorCentre, {0, 130}, size),
                                  theme.colors.panelEdge, theme.sprites.pill);
  bar.raycastTarget = false;
  // The filled type makes the fill amount cut the image: at 0.25 a quarter of its width remains.
  // ReviveScreen's tween drives that amount from 1 to 0.
  bar.type = eng::ui::Image::Type::Filled;
  bar.fillMethod = eng::ui::Image::FillMethod::Horizontal;
  return bar;
}
}  // namespace

GameObject& BuildSuccScreen(Transform& parent, const UITheme& theme, GamePlay& game) {
  const auto& s = theme.sizes;
  return BuildInactive(parent, "SuccScreen", Place::Stretch(), [&](GameObject& object) {
    Transform& t = object.transform();
    AddBackdrop(t, theme);
    Transform& panel = AddPanel(t, theme, {s.popupWidth, s.popupHeight * 0.8f});
    AddTitle(panel, "Island cleared!", theme);
    eng::ui::Text& level = AddLevelText(panel, 110, theme);
    // BackTarget goes on the button that leads out of a pop-up, here Next; where there are video
    // buttons it sits on the refusal instead.
    AddWideButton(panel, "next", "Next", -180, theme.colors.button, theme)
        .gameObject()
        .AddComponent<eng::ui::BackTarget>();
    // A child of the root and not of the panel, so that once shown it covers the whole screen,
    // buttons included.
    GameObject& mask = AddTouchMask(t);
    auto& screen = *object.AddComponent<SuccScreen>(game);
    screen.LevelText = &level;
    screen.TouchMask = &mask;
    BindButton(object, "next", screen, &SuccScreen::ClickNextLevel);
  });
}

GameObject& BuildFailScreen(Transform& parent, const UITheme& theme, GamePlay& game) {
  const auto& s = theme.sizes;
  return BuildInactive(parent, "FailScreen", Place::Stretch(), [&](GameObject& object) {
    Transform& t = object.transform();
    AddBackdrop(t, theme);
    Transform& panel = AddPanel(t, theme, {s.popupWidth, s.popupHeight});
    // AddTitle uses the normal text colour, so the failure title is recoloured afterwards.
    AddTitle(panel, "Failed", theme).color = theme.colors.warning;
    AddVideoButton(panel, "revive", "Revive", 150, AdPlacement::Revive, theme);
    AddVideoButton(panel, "skip", "Skip", -20, AdPlacement::SkipReward, theme);
    GameObject& noThank =
        AddWideButton(panel, "nothanks", "No, thanks", -220, theme.colors.switchOff, theme).gameObject();
    noThank.AddComponent<eng::ui::BackTarget>();
    auto& screen = *object.AddComponent<FailScreen>(game);
    // The screen gets the refusal button's whole object, which lets it show or hide background and
    // label together.
    screen.BtnNoThank = &noThank;
    BindButton(object, "revive", screen, &FailScreen::OnClickVideoRevive);
    BindButton(object, "skip", screen, &FailScreen::OnClickSkip);
    BindButton(object, "nothanks", screen, &FailScreen::OnClickNoThanks);
  });
}

// There is no button and no BackTarget here: the animator's end event is what moves the pop-up on.
// The animator sits on the same object as CompleteScreen so that the event reaches it.
GameObject& BuildCompleteScreen(Transform& parent, const UITheme& theme, GamePlay& game) {
  const auto& s = theme.sizes;
  return BuildInactive(parent, "CompleteScreen", Place::Stretch(), [&](GameObject& object) {
    Transform& t = object.transform();
    AddBackdrop(t, theme);
    Transform& panel = AddPanel(t, theme, {s.popupWidth, s.popupHeight * 0.5f});
    AddTitle(panel, "Complete!", theme);
    eng::ui::Text& level = AddLevelText(panel, -40, theme);
    AddAnimator(object, CompleteController());
    object.AddComponent<CompleteScreen>(game)->LevelText = &level;
  });
}

// Both kinds share the panel, bar, buttons and bindings; the branch on withNumber only picks the
// component and adds what the second kind needs.
GameObject& BuildReviveScreen(Transform& parent, const UITheme& theme, GamePlay& game, bool withNumber) {
  const auto& s = theme.sizes;
  return BuildInactive(
      parent, withNumber ? "ReviveScreen2" : "ReviveScreen", Place::Stretch(), [&](GameObject& object) {
        Transform& t = object.transform();
        AddBackdrop(t, theme);
        Transform& panel = AddPanel(t, theme, {s.popupWidth, s.popupHeight});
        eng::ui::Text& title = AddTitle(panel, "Revive?", theme);
        eng::ui::Image& bar = AddCountdownBar(panel, theme);
        AddVideoButton(panel, "retry", "Retry", -60, AdPlacement::Retry, theme);
        GameObject& noThank =
            AddWideButton(panel, "nothanks", "No, thanks", -250, theme.colors.switchOff, theme).gameObject();
        noThank.AddComponent<eng::ui::BackTarget>();
        // Typed as the base class so that the fields and bindings common to both kinds are set
        // once, after the branch.
        ReviveScreen* screen = nullptr;
        if (withNumber) {
          // The "8" is what shows until the first countdown step rewrites it. It is typed by hand,
          // so change it together with ReviveScreen::kCountdownSeconds.
          eng::ui::Text& count = MakeLabel(panel, "CountdownText", Place::At(kAnchorCentre, {0, 250}, {300, 140}), "8",
                                           s.titleFont * 1.4f, theme.colors.coin);
          GameObject& mask = AddTouchMask(t);
          auto* second = object.AddComponent<ReviveScreen2>(game);
          second->CountdownText = &count;
          second->SubAnims.push_back(&AddPulse(count.gameObject()));
          second->TouchMask = &mask;
          screen = second;
        } else {
          screen = object.AddComponent<ReviveScreen>(game);
        }
        screen->CountdownBar = &bar;
        screen->BtnNoThank = &noThank;
        screen->Anim = &AddReviveAnim(object, panel);
        // The order within SubAnims does not matter, since the screen treats its entries alike.
        // The second kind already holds the number's pulse at this point, so the title's is
        // appended.
        screen->SubAnims.push_back(&AddPulse(title.gameObject()));
        BindButton(object, "retry", *screen, &ReviveScreen::OnClickRetry);
        BindButton(object, "nothanks", *screen, &ReviveScreen::OnClickNoThank);
      });
}

// Takes no controller, because the pause screen does not act on the game. The root must be an
// image here, so the steps of BuildInactive, which makes a plain element, are written out by hand.
GameObject& BuildPausedScreen(Transform& parent, const UITheme& theme) {
  // The backdrop itself takes the tap, so the screen sits on it.
  GameObject& object = MakeImage(parent, "PausedScreen", Place::Stretch(), theme.colors.backdrop).gameObject();
  object.SetActive(false);
  MakeLabel(object.transform(), "Title", Place::At(kAnchorCentre, {0, 60}, {theme.sizes.popupWidth, 140}), "Paused",
            theme.sizes.titleFont * 1.3f, theme.colors.text);
  MakeLabel(object.transform(), "Hint", Place::At(kAnchorCentre, {0, -80}, {theme.sizes.popupWidth, 100}),
            "Tap to go on", theme.sizes.bodyFont, theme.colors.textDim);
  object.AddComponent<PausedScreen>();
  // The root doubles as the way out, so BackTarget sits beside the component that handles the tap.
  object.AddComponent<eng::ui::BackTarget>();
  object.SetActive(true);
  return object;
}

GameObject& BuildSkinRewardScreen(Transform& parent, const UITheme& theme, GamePlay& game) {
  const auto& s = theme.sizes;
  return BuildInactive(parent, "SkinRewardScreen", Place::Stretch(), [&](GameObject& object) {
    Transform& t = object.transform();
    AddBackdrop(t, theme);
    Transform& panel = AddPanel(t, theme, {s.popupWidth, s.popupHeight});
    AddTitle(panel, "New skin!", theme);
    // The screen gets this framed area's transform as CarSkinParent.
    GameObject& preview = MakeImage(panel, "CarSkinParent", Place::At(kAnchorCentre, {0, 120}, glm::vec2(300)),
                                    theme.colors.panelEdge, theme.sprites.panel)
                              .gameObject();
    VideoButton& get = AddVideoButton(panel, "get", "Get it", -120, AdPlacement::CarSkin, theme);
    GameObject& noThank =
        AddWideButton(panel, "nothanks", "No, thanks", -300, theme.colors.switchOff, theme).gameObject();
    noThank.AddComponent<eng::ui::BackTarget>();
    GameObject& mask = AddTouchMask(t);
    auto& reward = *object.AddComponent<SkinReward>(game);
    reward.BtnNoThank = &noThank;
    reward.CarSkinParent = &preview.transform();
    reward.TouchMask = &mask;
    // The screen holds the video button component itself, besides the click bound to it by name
    // below.
    reward.VideoButton = &get;
    BindButton(object, "get", reward, &SkinReward::OnClickGet);
    BindButton(object, "nothanks", reward, &SkinReward::OnClickNoThank);
  });
}

}  // namespace GGame
