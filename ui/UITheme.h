#pragma once
// UITheme: the look of the interface (colours, sizes in reference units of the 1080 x 1920 portrait canvas,
// texts, sprite names), read from content/ui/theme.json. Every entry has a built-in value, so a missing or
// partly wrong file still gives a complete theme; Load reports what it could not use.
#include <array>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace GGame {

struct UITheme {
  struct Colors {
    glm::vec4 backdrop{0.04f, 0.06f, 0.10f, 0.72f};  ///< dims the game behind pop-ups
    glm::vec4 panel{0.12f, 0.16f, 0.23f, 0.96f};
    glm::vec4 panelEdge{1.0f, 0.31f, 0.55f, 1.0f};  ///< accent strip on panels
    glm::vec4 pill{0.0f, 0.0f, 0.0f, 0.45f};        ///< coin counter and hint backgrounds
    glm::vec4 button{1.0f, 0.31f, 0.55f, 1.0f};
    glm::vec4 buttonIcon{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 text{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 textDim{0.62f, 0.66f, 0.72f, 1.0f};
    glm::vec4 coin{1.0f, 0.82f, 0.25f, 1.0f};
    glm::vec4 switchOn{0.22f, 0.85f, 0.54f, 1.0f};
    glm::vec4 switchOff{0.36f, 0.40f, 0.46f, 1.0f};
    glm::vec4 warning{0.90f, 0.22f, 0.31f, 1.0f};
    glm::vec4 cover{0.05f, 0.09f, 0.13f, 1.0f};
    glm::vec4 levelUnlock{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 levelLock{0.50f, 0.54f, 0.59f, 1.0f};
  } colors;
  struct Sizes {
    float margin = 48;       ///< gap between the screen edge and the HUD's corner buttons
    float safeTop = 96;      ///< kept clear at the top for the status bar
    float iconButton = 156;  ///< round corner buttons
    float coinPillWidth = 440;
    float coinPillHeight = 120;
    float popupWidth = 920;
    float popupHeight = 880;
    float rowHeight = 180;
    float switchWidth = 220;
    float switchHeight = 104;
    float levelItem = 280;
    float titleFont = 76;
    float bodyFont = 54;
    float coinFont = 64;
    float hintFont = 50;
    float captionFont = 36;  ///< the words under the HUD's corner buttons
  } sizes;
  struct Texts {
    std::string settingsTitle = "Settings";
    std::string sound = "Sound";
    std::string vibration = "Vibration";
    std::string nextGoal = "Next goal";
    std::string music = "Music";
    std::string effects = "Effects";
    std::string welcomeBack = "Welcome back!";
    std::string welcomeBackLine = "Your island earned while you were away";
    std::string welcomeBackCollect = "Collect";
    std::string welcomeBackDouble = "x2 with a video";
    std::string loading = "Loading...";
    std::string noMoney = "Not enough cash!";
    std::string full = "full";
    std::string unsaved =
        "Progress cannot be saved right now (is the disk full?).\nPlay on: it is saved as soon as it can be.";
    std::string notSaved = "Progress is not saved this session:\nthe save cannot be used (see the log).";
    std::string hallTitle = "Crowd Isles";
    std::string play = "Play";
    std::string resetLabel = "Reset";
    // What the HUD's corner buttons do, under each.
    std::string resetCaption = "Restart";
    std::string settingsCaption = "Settings";
    std::string shopCaption = "Shop";
    std::string boostCaption = "x2 income";
    std::string islandsCaption = "Islands";
    std::string shopUnlockLine =
        "Locked items open after the videos\nshown on them (0/2: two videos).\nIsland cash is not spent here.";
    std::string islandCleared = "Island {island} cleared!";
    std::string currencyNotice = "Island {island} pays in {currency}";
    std::string allIslandsOpen = "Every island is open!";
    std::string newSeason = "New season";
  } texts;
  struct Sprites {
    std::string panel = "panel_rounded";
    std::string pill = "pill_rounded";
    std::string roundButton = "button_round";
    std::string settingsIcon = "icon_gear";
    std::string resetIcon = "icon_reset";
    std::string closeIcon = "icon_close";
    std::string coinIcon = "icon_cash";
    std::string switchOn = "switch_on";
    std::string switchOff = "switch_off";
    std::string lockIcon = "icon_lock";
    std::string checkIcon = "icon_check";
    std::string newIcon = "icon_star";
  } sprites;

  /// Overrides the built-in values with those of the file. Entries it cannot use are kept at their built-in
  /// value and described in `problems` (file path and entry); returns false when the file is unreadable.
  bool Load(const std::string& path, std::vector<std::string>& problems);
  /// The theme file shipped with the game.
  static std::string DefaultPath();
};

}  // namespace GGame
