#pragma once
// SoundVolumes: the player's loudness of the music and of the sound effects, 0 to 1, each in its own preference
// entry. Both sit under the global sound switch ("SoundEnable"), which silences everything at once.
namespace GGame::SoundVolumes {

inline constexpr const char* kMusicKey = "MusicVolume";
inline constexpr const char* kEffectsKey = "EffectsVolume";
inline constexpr float kMusicDefault = 0.6f;
inline constexpr float kEffectsDefault = 1.0f;
/// The settings step through these.
inline constexpr float kSteps[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};

float Music();
float Effects();
void SetMusic(float volume);    ///< clamped to 0..1
void SetEffects(float volume);  ///< clamped to 0..1
/// The step after `volume` in kSteps, wrapping from the loudest back to silence.
float NextStep(float volume);

}  // namespace GGame::SoundVolumes
