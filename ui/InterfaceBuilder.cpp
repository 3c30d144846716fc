/*
 * Assembles the whole UI tree in code and hands it to a UIManager. BuildInterface creates an
 * inactive root, adds the layers from back to front, attaches the manager, gives it the finished
 * parts and the functions that spawn pop-ups on demand, mounts the hiring panel and only then
 * turns the root on. The smaller builders follow one pattern: make the elements, attach the
 * behaviour component, then fill its public fields with pointers to those elements. Order matters
 * in two ways: later siblings lie over earlier ones, and components need their fields before they
 * start running.
 */
#include "ui/InterfaceBuilder.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/meta/ShopAssets.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "ui/AllIslandsOpen.h"
#include "ui/BoostButton.h"
#include "ui/ExtraSettings.h"
#include "ui/GameScreen.h"
#include "ui/GuideScreen.h"
#include "ui/HirePanel.h"
#include "ui/IslandBanner.h"
#include "ui/LevelItem.h"
#include "ui/MainScreen.h"
#include "ui/NextGoal.h"
#include "ui/NoMoneyHint.h"
#include "ui/PopupParts.h"
#include "ui/PopupScreenBuilder.h"
#include "ui/SettingScreen.h"
#include "ui/ShopScreenBuilder.h"
#include "ui/SpriteArt.h"
#include "ui/TouchPad.h"
#include "ui/UIElements.h"
#include "ui/UIManager.h"
#include "ui/UIRectLayout.h"
#include "ui/UnsavedNotice.h"
#include "ui/UpgradePanel.h"
#include "ui/WelcomeBack.h"
#include "ui/WorkerHireRow.h"

namespace GGame {

namespace {
using eng::GameObject;
using eng::Transform;
using eng::ui::TextAnchor;

// Anchors are fractions of the parent with y growing upwards, so offsets from the top edge are
// negative throughout the code below.
constexpr glm::vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kTop{0.5f, 1}, kCentre{0.5f, 0.5f}, kBottom{0.5f, 0};

// Idle is the resting state. The one transition leaves the click state at exitTime 1.0, that is
// after its full 0.3 seconds, so a click needs no second call to get back to Idle.
std::shared_ptr<const eng::AnimatorController> ResetButtonController() {
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->name = "ResetButton";
  controller->states = {AnimState("Idle", 1.0f, true), AnimState(GameScreen::kClickState, 0.3f)};
  eng::AnimatorTransition back;
  back.from = GameScreen::kClickState;
  back.to = "Idle";
  back.exitTime = 1.0f;
  controller->transitions = {back};
  return controller;
}

// Has no transitions on purpose of use: a switch stays in its on or off state until SettingScreen
// plays the other one.
std::shared_ptr<const eng::AnimatorController> SwitchController() {
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->name = "Switch";
  controller->states = {AnimState(SettingScreen::kOnState, 0.25f), AnimState(SettingScreen::kOffState, 0.25f)};
  return controller;
}

}  // namespace

// Places an icon button in a column under a top corner. The sign of the x inset follows the
// corner, so the button moves inwards from either side. Each row goes down by one button plus one
// margin: with a button of 120 and a margin of 30, row 2 lies 300 below row 0. The y inset assumes
// a top corner; from a bottom one the button would leave the screen.
eng::ui::Button& CornerButton(Transform& parent, const char* name, glm::vec2 corner, const std::string& icon,
                              const UITheme& theme, int row) {
  const auto& s = theme.sizes;
  const glm::vec2 inset{corner.x == 0 ? s.margin : -s.margin, -s.safeTop - row * (s.iconButton + s.margin)};
  return MakeButton(parent, name, Place::At(corner, inset, glm::vec2(s.iconButton)), theme.colors.button,
                    theme.sprites.roundButton, icon, theme.colors.buttonIcon);
}

// Hangs a pill under the button: anchored at the button's bottom centre, with its own top centre
// as pivot and a gap of 4. It is a child of the button, so it moves and hides with it. The pill is
// one margin wider than the icon, and FitWidth holds longer captions to that width.
void AddCaption(eng::ui::Button& button, const std::string& caption, const UITheme& theme) {
  const auto& s = theme.sizes;
  const Place below{{0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, -4}, {s.iconButton + s.margin, s.captionFont * 1.25f}};
  eng::ui::Image& pill = MakeImage(button.transform(), "Caption", below, theme.colors.pill, theme.sprites.pill);
  pill.raycastTarget = false;
  FitWidth(MakeLabel(pill.transform(), "Text", Place::Stretch(), caption, s.captionFont, theme.colors.text),
           below.size.x);
}

namespace {

/// The boost offer under the shop button: its video button, and its countdown in the same place while it runs.
void BuildBoost(Transform& idle, const UITheme& theme) {
  // The offer takes row 2 of the right-hand column, below settings in row 0 and the shop in row 1.
  const auto& s = theme.sizes;
  GameObject& holder = MakeElement(idle, "Boost", Place::Stretch());
  eng::ui::Button& offer =
      CornerButton(holder.transform(), BoostButton::kButton, kTopRight, theme.sprites.newIcon, theme, 2);
  AddCaption(offer, theme.texts.boostCaption, theme);
  MakeVideoButton(offer, BoostButton::kPlacement, theme);
  // Repeats CornerButton's inset for a right-hand button in row 2, so the countdown covers the
  // same square as the offer. If that formula or the row changes, this must change with it.
  const glm::vec2 inset{-s.margin, -s.safeTop - 2 * (s.iconButton + s.margin)};
  eng::ui::Image& countdown =
      MakeImage(holder.transform(), "BoostCountdown", Place::At(kTopRight, inset, glm::vec2(s.iconButton)),
                theme.colors.pill, theme.sprites.pill);
  countdown.raycastTarget = false;
  eng::ui::Text& left =
      MakeLabel(countdown.transform(), "Text", Place::Stretch(), "", s.captionFont, theme.colors.coin);
  // The component sits on the holder and not on the offer or the countdown, so hiding either of
  // them does not stop the code that has to show it again.
  auto& boost = *holder.AddComponent<BoostButton>();
  boost.Offer = &offer.gameObject();
  boost.Countdown = &countdown.gameObject();
  boost.CountdownText = &left;
}

// The least alpha the coin counter's pill may have: a theme alpha of 0.6 is raised to 0.85, while
// 0.95 is kept.
constexpr float kCounterOpacity = 0.85f;

GameObject& BuildCoinCounter(Transform& parent, const UITheme& theme) {
  const auto& s = theme.sizes;
  // Nearly opaque: a need label in the world behind would otherwise read as a digit of the balance.
  const glm::vec4 back{glm::vec3(theme.colors.pill), std::max(theme.colors.pill.a, kCounterOpacity)};
  eng::ui::Image& pill =
      MakeImage(parent, "CoinUI", Place::At(kTop, {0, -s.safeTop}, {s.coinPillWidth, s.coinPillHeight}), back,
                theme.sprites.pill);
  pill.raycastTarget = false;
  // The icon is sized from the pill's height. At a height of 100 it is 80 wide and starts 10 from
  // the left; the label gives up 80 on its left side, so the number is centred in what remains.
  const float icon = s.coinPillHeight * 0.8f;
  MakeImage(pill.transform(), "Icon", Place::At({0, 0.5f}, {s.coinPillHeight * 0.1f, 0}, glm::vec2(icon)),
            theme.colors.coin, theme.sprites.coinIcon)
      .raycastTarget = false;
  MakeLabel(pill.transform(), "Text", {{0, 0}, {1, 1}, kCentre, {icon * 0.5f, 0}, {-icon, 0}}, "0", s.coinFont,
            theme.colors.text);
  return pill.gameObject();
}

/// The next goal's edge arrow with the need below it; NextGoal places and shows it.
void BuildNextGoal(GameObject& hud, const UITheme& theme, GamePlay& game) {
  // The arrow is anchored to the bottom-left corner, so the position it is given later counts from
  // there. The need pill is its child and travels with it.
  const auto& s = theme.sizes;
  eng::ui::Image& arrow =
      MakeImage(hud.transform(), "NextGoalArrow", Place::At({0, 0}, {0, 0}, glm::vec2(150)), glm::vec4(1.0f));
  arrow.raycastTarget = false;
  eng::ui::Image& pill = MakeImage(arrow.transform(), "Need", Place::At(kCentre, {0, -120}, {230, 84}),
                                   theme.colors.backdrop, theme.sprites.pill);
  pill.raycastTarget = false;
  eng::ui::Image& icon =
      MakeImage(pill.transform(), "Icon", Place::At({0, 0.5f}, {50, 0}, glm::vec2(64)), theme.colors.text);
  icon.raycastTarget = false;
  eng::ui::Text& need = MakeLabel(pill.transform(), "Text", {{0.35f, 0}, {1, 1}, kCentre, {0, 0}, {0, 0}}, "",
                                  s.coinFont, theme.colors.text);
  need.raycastTarget = false;
  // Hidden until there is a goal to point at. NextGoal is therefore attached to the HUD object
  // below, since on the hidden arrow it would not run to bring the arrow back.
  arrow.gameObject().SetActive(false);
  auto* goal = hud.AddComponent<NextGoal>(game);
  goal->arrow = &arrow.rectTransform();
  goal->arrowImage = &arrow;
  goal->needIcon = &icon;
  goal->needText = &need;
}

// The parts are made inside BuildInactive's callback, so GameScreen gets its fields while its
// object is still off. The local pointer is set in there too, which means the callback must have
// run before the return dereferences it.
GameScreen& BuildHud(Transform& root, const UITheme& theme, GamePlay& game) {
  GameScreen* hud = nullptr;
  BuildInactive(root, "GameScreen", Place::Stretch(), [&](GameObject& object) {
    // The island view group holds what the template's start hook hides; the reset button and the coin
    // counter stay beside it.
    GameObject& idle = MakeElement(object.transform(), "IdleScreen", Place::Stretch());
    GameObject& coins = BuildCoinCounter(object.transform(), theme);
    const auto& texts = theme.texts;
    eng::ui::Button& reset =
        CornerButton(object.transform(), GameScreen::kResetButton, kTopLeft, theme.sprites.resetIcon, theme);
    AddCaption(reset, texts.resetCaption, theme);
    eng::Animator& resetAnim = AddAnimator(reset.gameObject(), ResetButtonController());
    eng::ui::Button& settings =
        CornerButton(idle.transform(), GameScreen::kSettingsButton, kTopRight, theme.sprites.settingsIcon, theme);
    settings.gameObject().AddComponent<UIRectLayout>();
    AddCaption(settings, texts.settingsCaption, theme);
    AddCaption(CornerButton(idle.transform(), GameScreen::kShopButton, kTopRight, theme.sprites.coinIcon, theme, 1),
               texts.shopCaption, theme);
    AddCaption(CornerButton(idle.transform(), GameScreen::kBackButton, kTopLeft, theme.sprites.newIcon, theme, 1),
               texts.islandsCaption, theme);
    BuildBoost(idle.transform(), theme);
    BuildNextGoal(object, theme, game);
    // Attached after the children exist. The three fields below are its links to parts of
    // different parents: the idle group, the reset button's animator and the coin counter.
    hud = object.AddComponent<GameScreen>(game);
    hud->IdleScreen = &idle;
    hud->BtnReset = &resetAnim;
    hud->CoinUI = &coins;
  });
  return *hud;
}

/// One row of the island list; `rowHeight` shrinks the rows so that every island fits the list.
void BuildLevelItem(Transform& list, int level, float rowHeight, const UITheme& theme) {
  const auto& s = theme.sizes;
  // Rows run downwards from the top of the list. Level 1 is at 0; with a row height of 120 and a
  // margin of 30, level 3 is at -300.
  const float y = -(level - 1) * (rowHeight + s.margin);
  eng::ui::Button& button =
      MakeButton(list, "level" + std::to_string(level), Place::At(kTop, {0, y}, {s.popupWidth, rowHeight}),
                 theme.colors.panel, theme.sprites.panel);
  GameObject& entry = button.gameObject();
  Transform& t = entry.transform();
  MakeLabel(t, "Caption", {{0, 0}, {0.6f, 1}, kCentre, {0, 0}, {0, 0}}, "Island", s.bodyFont, theme.colors.textDim);
  eng::ui::Text& number =
      MakeLabel(t, "LevelText", {{0.4f, 0}, {0.7f, 1}, kCentre, {0, 0}, {0, 0}}, "", s.titleFont, theme.colors.text);
  // All three status pictures share this one place, so LevelItem must show no more than one at a
  // time for the row to stay readable.
  const Place status = Place::At({0.85f, 0.5f}, {0, 0}, glm::vec2(s.iconButton * 0.7f));
  GameObject& unlocked =
      MakeImage(t, "UnlockStatus", status, theme.colors.switchOn, theme.sprites.checkIcon).gameObject();
  GameObject& current = MakeImage(t, "NewStatus", status, theme.colors.coin, theme.sprites.newIcon).gameObject();
  GameObject& locked = MakeImage(t, "LockStatus", status, theme.colors.textDim, theme.sprites.lockIcon).gameObject();
  auto& item = *entry.AddComponent<LevelItem>();
  item.LevelTextColorUnlock = theme.colors.levelUnlock;
  item.LevelTextColorLock = theme.colors.levelLock;
  item.LevelText = &number;
  item.UnlockStatus = &unlocked;
  item.NewStatus = &current;
  item.LockStatus = &locked;
  // Comes last, because it works on the label, pictures and colours assigned just above.
  item.Reset(level);
}

MainScreen& BuildHall(Transform& root, const UITheme& theme, GamePlay& game) {
  MainScreen* hall = nullptr;
  GameObject& object = BuildInactive(root, "MainScreen", Place::Stretch(), [&](GameObject& screen) {
    Transform& t = screen.transform();
    MakeImage(t, "Background", Place::Stretch(), theme.colors.cover);
    MakeLabel(t, "Title", Place::At(kTop, {0, -theme.sizes.safeTop * 2}, {1000, 160}), theme.texts.hallTitle,
              theme.sizes.titleFont * 1.3f, theme.colors.text);
    // The list's fixed height, from which the row height is worked out below.
    constexpr float kListHeight = 1100;
    Transform& list =
        MakeElement(t, "Levels", Place::At(kTop, {0, -theme.sizes.safeTop * 5}, {theme.sizes.popupWidth, kListHeight}))
            .transform();
    // The number of rows is read once, while the hall is built; islands added later would need a
    // rebuild.
    const int islands = Game::User().IslandCount();
    // Shares the list height among the rows after taking off the gaps between them, but never
    // exceeds the theme's row height. With 5 islands and a margin of 25, each row gets at most
    // (1100 - 100) / 5 = 200. The max with 1 prevents a division by zero when there are no
    // islands; the loop then builds no rows.
    const float rowHeight =
        std::min(theme.sizes.levelItem, (kListHeight - theme.sizes.margin * static_cast<float>(islands - 1)) /
                                            static_cast<float>(std::max(islands, 1)));
    for (int level = 1; level <= islands; ++level) BuildLevelItem(list, level, rowHeight, theme);
    CornerButton(t, MainScreen::kSettingsButton, kTopRight, theme.sprites.settingsIcon, theme);
    CornerButton(t, MainScreen::kCloseButton, kTopLeft, theme.sprites.closeIcon, theme)
        .gameObject()
        .AddComponent<eng::ui::BackTarget>();
    hall = screen.AddComponent<MainScreen>(game);
  });
  object.SetActive(false);  // the island game starts in the playing state
  return *hall;
}

/// A passing hint above the hiring spot (no money, no free place); hidden until shown.
GameObject& BuildHint(Transform& root, const char* name, const std::string& text, const UITheme& theme) {
  const auto& s = theme.sizes;
  eng::ui::Image& pill = MakeImage(root, name, Place::At(kBottom, {0, 620}, {760, s.coinPillHeight}),
                                   theme.colors.warning, theme.sprites.pill);
  pill.raycastTarget = false;
  MakeLabel(pill.transform(), "Text", Place::Stretch(), text, s.hintFont, theme.colors.text);
  // The hint's component is added before the object is hidden, and BuildInterface passes the pill
  // itself to the manager, so showing a hint means turning this object on.
  pill.gameObject().AddComponent<NoMoneyHint>();
  pill.gameObject().SetActive(false);
  return pill.gameObject();
}

void BuildAllIslandsOpen(Transform& root, const UITheme& theme) {
  const auto& s = theme.sizes;
  // The watching component needs an object that stays on while the banner is off, so the two are
  // separate: this full-size holder carries AllIslandsOpen and the pill below is what it shows.
  GameObject& watch = MakeElement(root, "AllIslandsOpen", Place::Stretch());
  // Below the two rows of corner buttons, so it hides none of them.
  const float top = s.safeTop + 2 * s.iconButton + 3 * s.margin;
  // With a safe top of 100, buttons of 120 and margins of 30, the banner starts at 430. The second
  // button row ends at 370, so two margins are left for the captions hanging under it.
  const Place below = Place::At(kTop, {0, -top}, {900, s.coinPillHeight * 1.4f});
  eng::ui::Image& pill = MakeImage(watch.transform(), "Banner", below, theme.colors.panel, theme.sprites.pill);
  pill.raycastTarget = false;
  MakeLabel(pill.transform(), "Text", Place::Stretch(), theme.texts.allIslandsOpen, s.titleFont, theme.colors.text);
  pill.gameObject().SetActive(false);
  watch.AddComponent<AllIslandsOpen>()->banner = &pill.gameObject();
}

void BuildUnsavedNotice(Transform& root, const UITheme& theme) {
  const auto& s = theme.sizes;
  // As with the all-islands banner, the component lives on a holder that stays on and the message
  // pill starts hidden.
  GameObject& watch = MakeElement(root, "UnsavedNotice", Place::Stretch());
  const Place below = Place::At(kTop, {0, -s.safeTop - s.coinPillHeight - s.margin}, {1000, s.coinPillHeight * 1.6f});
  eng::ui::Image& pill = MakeImage(watch.transform(), "Message", below, theme.colors.warning, theme.sprites.pill);
  pill.raycastTarget = false;
  eng::ui::Text& text =
      MakeLabel(pill.transform(), "Text", Place::Stretch(), theme.texts.unsaved, s.hintFont * 0.7f, theme.colors.text);
  pill.gameObject().SetActive(false);
  auto* notice = watch.AddComponent<UnsavedNotice>();
  notice->message = &pill.gameObject();
  notice->text = &text;
  // Both wordings are handed over, so UnsavedNotice can change the text without knowing the theme.
  // The label starts with the first one.
  notice->waiting = theme.texts.unsaved;
  notice->savesNothing = theme.texts.notSaved;
}

/// The line for an island's big moments, below the coin counter; IslandBanner shows it.
void BuildIslandBanner(Transform& root, const UITheme& theme) {
  const auto& s = theme.sizes;
  // The banner component stays on this holder while its pill is hidden. The line starts empty
  // because its text depends on which moment is shown.
  GameObject& holder = MakeElement(root, "IslandBanner", Place::Stretch());
  const Place below = Place::At(kTop, {0, -s.safeTop - s.coinPillHeight - s.margin * 3}, {s.popupWidth, 140});
  eng::ui::Image& pill = MakeImage(holder.transform(), "Banner", below, theme.colors.panel, theme.sprites.pill);
  pill.raycastTarget = false;
  eng::ui::Text& line = MakeLabel(pill.transform(), "Text", Place::Stretch(), "", s.bodyFont, theme.colors.coin);
  pill.gameObject().SetActive(false);
  auto& banner = *holder.AddComponent<IslandBanner>();
  banner.pill = &pill.gameObject();
  banner.line = &line;
  banner.clearedText = theme.texts.islandCleared;
  banner.currencyText = theme.texts.currencyNotice;
}

// Covers the full screen and, unlike the hints and banners, is left active, so it is already up
// when the root is turned on. BuildInterface passes it to the manager, which has to take it down.
GameObject& BuildLoadingCover(Transform& root, const UITheme& theme) {
  eng::ui::Image& cover = MakeImage(root, "LoadingScreen", Place::Stretch(), theme.colors.cover);
  MakeLabel(cover.transform(), "Title", Place::At(kCentre, {0, 120}, {1000, 180}), theme.texts.hallTitle,
            theme.sizes.titleFont * 1.3f, theme.colors.text);
  MakeLabel(cover.transform(), "Text", Place::At(kCentre, {0, -80}, {1000, 100}), theme.texts.loading,
            theme.sizes.bodyFont, theme.colors.textDim);
  return cover.gameObject();
}

// An empty, hidden parent for a panel that is mounted later and found by name. The name passed in
// must match the one the mounting code looks up, such as "HirePop" in MountHirePanel.
GameObject& BuildHiddenSlot(Transform& root, const char* name) {
  GameObject& slot = MakeElement(root, name, Place::Stretch());
  slot.SetActive(false);
  return slot;
}

/// A settings row named after its button, with the caption on its left.
Transform& BuildCaptionRow(Transform& panel, const char* button, const std::string& caption, float y,
                           const UITheme& theme) {
  const auto& s = theme.sizes;
  // The suffix keeps the row's name apart from the button inside it, so a search for the button's
  // name does not stop at the row.
  Transform& row = MakeElement(panel, std::string(button) + "Row",
                               Place::At(kCentre, {0, y}, {s.popupWidth - 2 * s.margin, s.rowHeight}))
                       .transform();
  MakeLabel(row, "Caption", {{0, 0}, {0.6f, 1}, {0, 0.5f}, {0, 0}, {0, 0}}, caption, s.bodyFont, theme.colors.text,
            TextAnchor::MiddleLeft);
  return row;
}

/// One row of the settings panel: a caption and a switch button that carries its animator.
eng::ui::Button& BuildSwitchRow(Transform& panel, const char* button, const std::string& caption, float y,
                                const UITheme& theme) {
  const auto& s = theme.sizes;
  Transform& row = BuildCaptionRow(panel, button, caption, y, theme);
  eng::ui::Button& toggle = MakeButton(row, button, Place::At({1, 0.5f}, {0, 0}, {s.switchWidth, s.switchHeight}),
                                       theme.colors.buttonIcon, theme.sprites.switchOn);
  // The animator goes on the button's own object, where BuildSettingScreen fetches it with
  // GetComponent.
  AddAnimator(toggle.gameObject(), SwitchController());
  return toggle;
}
/// A row with a caption and a button that shows a value (a volume), stepped by pressing it.
eng::ui::Text& BuildStepRow(Transform& panel, const char* button, const std::string& caption, float y,
                            const UITheme& theme) {
  const auto& s = theme.sizes;
  Transform& row = BuildCaptionRow(panel, button, caption, y, theme);
  eng::ui::Button& step =
      MakeButton(row, button, Place::At({1, 0.5f}, {-s.switchWidth * 0.1f, 0}, {s.switchWidth * 1.2f, s.switchHeight}),
                 theme.colors.button, theme.sprites.pill);
  eng::ui::Text& value =
      MakeLabel(step.transform(), "Value", Place::Stretch(), "", s.bodyFont, theme.colors.buttonIcon);
  // The text covers the whole button, so it must let presses through to it.
  value.raycastTarget = false;
  return value;
}

/// The rows ExtraSettings serves, below sound and vibration.
void BuildExtraSettings(GameObject& screen, Transform& panel, float firstY, float spacing, const UITheme& theme) {
  // Three rows at firstY, firstY - spacing and firstY - 2 * spacing. ExtraSettings is attached to
  // the screen object, beside SettingScreen, and not to the panel that holds the rows.
  const auto& s = theme.sizes;
  eng::ui::Button& goal = BuildSwitchRow(panel, ExtraSettings::kGoalButton, theme.texts.nextGoal, firstY, theme);
  eng::ui::Text& music = BuildStepRow(panel, ExtraSettings::kMusicButton, theme.texts.music, firstY - spacing, theme);
  eng::ui::Text& effects =
      BuildStepRow(panel, ExtraSettings::kEffectsButton, theme.texts.effects, firstY - 2 * spacing, theme);
  auto& extra = *screen.AddComponent<ExtraSettings>();
  extra.GoalImage = goal.gameObject().GetComponent<eng::ui::Image>();
  const glm::vec2 switchSize{s.switchWidth, s.switchHeight};
  // The sprites are tinted when they are made, and at the switch's real size, so showing the other
  // state is just a change of sprite.
  const SwitchColors colors{theme.colors.switchOn, theme.colors.switchOff};
  extra.GoalOnSprite = MakeSprite(theme.sprites.switchOn, switchSize, colors);
  extra.GoalOffSprite = MakeSprite(theme.sprites.switchOff, switchSize, colors);
  extra.MusicText = &music;
  extra.EffectsText = &effects;
}
}  // namespace

// Builds a new settings screen under the given parent on each call, which is what lets
// BuildInterface use it as a prefab. The object is filled while inactive, so both components have
// their references before it is shown.
GameObject& BuildSettingScreen(Transform& parent, const UITheme& theme) {
  const auto& s = theme.sizes;
  return BuildInactive(parent, "SettingScreen", Place::Stretch(), [&](GameObject& object) {
    Transform& t = object.transform();
    AddBackdrop(t, theme);
    // Five rows: the panel grows by the three below sound and vibration.
    const float spacing = s.rowHeight * 1.2f;
    // The popup height already covers two rows, so only the three extra ones are added, at one
    // spacing each.
    Transform& panel = AddPanel(t, theme, {s.popupWidth, s.popupHeight + 3 * spacing});
    MakeLabel(panel, "Title", Place::At(kTop, {0, -s.margin}, {s.popupWidth, 120}), theme.texts.settingsTitle,
              s.titleFont, theme.colors.text);
    MakeImage(panel, "Accent", Place::At(kTop, {0, -s.margin - 130}, {140, 12}), theme.colors.panelEdge,
              theme.sprites.pill)
        .raycastTarget = false;
    // The five rows are spread around the panel's centre and shifted down a little. With a row
    // height of 100 the spacing is 120 and the rows lie at 210, 90, -30, -150 and -270.
    const float top = 2 * spacing - s.rowHeight * 0.3f;  // below the title
    eng::ui::Button& sound = BuildSwitchRow(panel, SettingScreen::kSoundButton, theme.texts.sound, top, theme);
    eng::ui::Button& vibrate =
        BuildSwitchRow(panel, SettingScreen::kVibratorButton, theme.texts.vibration, top - spacing, theme);
    BuildExtraSettings(object, panel, top - 2 * spacing, spacing, theme);
    MakeButton(panel, SettingScreen::kCloseButton,
               Place::At(kTopRight, {s.margin, s.margin}, glm::vec2(s.iconButton * 0.8f)), theme.colors.button,
               theme.sprites.roundButton, theme.sprites.closeIcon, theme.colors.buttonIcon)
        .gameObject()
        .AddComponent<eng::ui::BackTarget>();
    auto& screen = *object.AddComponent<SettingScreen>();
    // BuildSwitchRow put the animator and the image on the button's object, so both are fetched
    // from there.
    screen.SoundAnim = sound.gameObject().GetComponent<eng::Animator>();
    screen.VibratorAnim = vibrate.gameObject().GetComponent<eng::Animator>();
    screen.SoundImage = sound.gameObject().GetComponent<eng::ui::Image>();
    screen.VibratorImage = vibrate.gameObject().GetComponent<eng::ui::Image>();
    const glm::vec2 switchSize{s.switchWidth, s.switchHeight};
    const SwitchColors colors{theme.colors.switchOn, theme.colors.switchOff};
    // Sound and vibration share one pair of sprites, since both switches have the same size and
    // colours.
    screen.SoundOnSprite = screen.VibratorOnSprite = MakeSprite(theme.sprites.switchOn, switchSize, colors);
    screen.SoundOffSprite = screen.VibratorOffSprite = MakeSprite(theme.sprites.switchOff, switchSize, colors);
  });
}

/// The welcome-back pop-up, above the spawned pop-ups and below the settings; WelcomeBack shows it.
void BuildWelcomeBack(Transform& root, const UITheme& theme, GamePlay& game) {
  const auto& s = theme.sizes;
  GameObject& holder = MakeElement(root, "WelcomeBack", Place::Stretch());
  // Off while it is filled, so WelcomeBack cannot start before Popup and CoinsText are set.
  holder.SetActive(false);
  GameObject& popup = MakeElement(holder.transform(), "WelcomeBackPopup", Place::Stretch());
  AddBackdrop(popup.transform(), theme);
  Transform& panel = AddPanel(popup.transform(), theme, {s.popupWidth, s.popupHeight});
  AddTitle(panel, theme.texts.welcomeBack, theme);
  MakeImage(panel, "CoinIcon", Place::At(kCentre, {-170, 150}, glm::vec2(110)), theme.colors.coin,
            theme.sprites.coinIcon)
      .raycastTarget = false;
  eng::ui::Text& coins = MakeLabel(panel, "CoinText", Place::At(kCentre, {60, 150}, {400, 130}), "", s.titleFont * 1.2f,
                                   theme.colors.coin);
  FitWidth(MakeLabel(panel, "Line", Place::At(kCentre, {0, 30}, {s.popupWidth, 90}), theme.texts.welcomeBackLine,
                     s.bodyFont, theme.colors.textDim),
           s.popupWidth - 2 * s.margin);
  AddVideoButton(panel, WelcomeBack::kDoubleButton, theme.texts.welcomeBackDouble, -120, WelcomeBack::kPlacement,
                 theme);
  // The pop-up has no close button, so the collect button carries the BackTarget.
  AddWideButton(panel, WelcomeBack::kCollectButton, theme.texts.welcomeBackCollect, -290, theme.colors.button, theme)
      .gameObject()
      .AddComponent<eng::ui::BackTarget>();
  auto* welcome = holder.AddComponent<WelcomeBack>(game);
  welcome->Popup = &popup;
  welcome->CoinsText = &coins;
  // The holder can go on now that the fields are set. The UI root above it is still inactive, so
  // nothing runs until BuildInterface turns that on.
  holder.SetActive(true);
}

// The order of the calls below is the stacking order: touch pad at the back, then hall, HUD,
// panels and hints, spawned pop-ups, welcome-back, the top layer, notices, and the loading cover
// in front. Moving a call changes what covers what and which element gets a tap. The objects
// behind the links are kept by reference and must outlive the interface.
UIManager& BuildInterface(Transform* parent, const UITheme& theme, const InterfaceLinks& links) {
  GamePlay& game = links.game;
  GameObject& root = *eng::CreateGameObject("UI", parent);
  root.AddComponent<eng::ui::Canvas>();
  // Keeps the whole tree asleep during the build, so no component wakes up beside half-built
  // neighbours.
  root.SetActive(false);
  Transform& t = root.transform();
  GameObject& touchPad = MakeElement(t, "TouchPad", Place::Stretch());
  auto* pad = touchPad.AddComponent<TouchPad>(game);
  MainScreen& hall = BuildHall(t, theme, game);
  GameScreen& hud = BuildHud(t, theme, game);
  // Must exist before MountHirePanel runs at the end, which finds this slot by name under the
  // manager's transform.
  BuildHiddenSlot(t, "HirePop");
  BuildHiddenSlot(t, UpgradePanel::kSlot);
  auto* guide = MakeElement(t, "GuideScreen", Place::Stretch()).AddComponent<GuideScreen>();
  GameObject& noMoney = BuildHint(t, "NoMoney", theme.texts.noMoney, theme);
  GameObject& full = BuildHint(t, "Full", theme.texts.full, theme);
  BuildIslandBanner(t, theme);
  // An empty layer for spawned pop-ups. Its place among the siblings, not the moment of spawning,
  // decides what they cover.
  GameObject& popup = MakeElement(t, "Popup", Place::Stretch());
  BuildWelcomeBack(t, theme, game);
  GameObject& top = MakeElement(t, "Top", Place::Stretch());
  BuildAllIslandsOpen(t, theme);
  BuildUnsavedNotice(t, theme);
  GameObject& cover = BuildLoadingCover(t, theme);

  // Added once all layers exist, so each field can be filled straight away.
  auto& manager = *root.AddComponent<UIManager>();
  manager.Top = &top.transform();
  manager.Popup = &popup.transform();
  manager.MainScreen = &hall;
  manager.GameScreen = &hud;
  manager.GuideScreen = guide;
  manager.TouchPad = pad;
  manager.LoadingScreen = &cover;
  manager.NoMoney = &noMoney;
  manager.Full = &full;
  // Turns a builder function into a prefab: a function that takes a layer and returns a new
  // screen, or null for a null layer. The theme is captured by value, because these functions are
  // called long after the theme argument may be gone.
  const auto themed = [theme](GameObject& (*build)(Transform&, const UITheme&)) -> Prefab {
    return [theme, build](Transform* layer) -> GameObject* { return layer ? &build(*layer, theme) : nullptr; };
  };
  // The same for builders that also need the game. The game is captured by reference, so it must
  // live as long as the manager can spawn screens.
  const auto played = [theme, &game](GameObject& (*build)(Transform&, const UITheme&, GamePlay&)) -> Prefab {
    return [theme, &game, build](Transform* layer) -> GameObject* {
      return layer ? &build(*layer, theme, game) : nullptr;
    };
  };
  // Both revive screens come from one builder; the flag picks the version, false for the first
  // prefab and true for the second.
  const auto revive = [theme, &game](bool withNumber) -> Prefab {
    return [theme, &game, withNumber](Transform* layer) -> GameObject* {
      return layer ? &BuildReviveScreen(*layer, theme, game, withNumber) : nullptr;
    };
  };
  manager.SettingScreenPrefab = themed(BuildSettingScreen);
  manager.SuccScreenPrefab = played(BuildSuccScreen);
  manager.FailureScreenPrefab = played(BuildFailScreen);
  manager.CompleteScreenPrefab = played(BuildCompleteScreen);
  manager.PausedScreenPrefab = themed(BuildPausedScreen);
  manager.SkinRewardPrefab = played(BuildSkinRewardScreen);
  manager.ReviveScreenPrefab = revive(false);
  manager.ReviveScreen2Prefab = revive(true);
  // The shop is initialised when the screen is first spawned rather than during the build.
  // EnsureInit has to come before Cars and Controls are read, and a null layer returns before
  // touching the shop at all.
  manager.ShopScreenPrefab = [theme, &shop = links.shop](Transform* layer) -> GameObject* {
    if (!layer) return nullptr;
    shop.EnsureInit();
    return &BuildShopScreen(*layer, theme, shop.Cars, shop.Controls);
  };
  // Runs after the manager has its fields, since mounting registers the panel there. If the slot
  // is missing the panel is null and the worker row is left out with it. The row uses a default
  // theme because MountHirePanel builds its card with one too.
  if (HirePanel* panel = MountHirePanel(manager, links.hiring, links.hireDoor))
    AddWorkerRow(panel->gameObject(), links.workers, UITheme{});
  // The last step: components wake only now, with the tree complete and the manager's fields and
  // prefabs in place.
  root.SetActive(true);
  return manager;
}

}  // namespace GGame
