#pragma once

namespace GGame {

/// The skin manager service behind Game::SkinManager(). A placeholder until the shop and skins are built.
class SkinManager {
public:
    SkinManager();
};

}  // namespace GGame
