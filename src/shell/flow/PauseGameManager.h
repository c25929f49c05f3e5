#pragma once

namespace KorvelStudios {

/// Turns every reason to stand still into the time scale, the game's sound and the visibility of the HUDs.
class PauseGameManager {
public:
    static inline bool IsPlayerPaused = false;  ///< the pause screen
    static inline bool IsPaused = false;        ///< a script: fades, job exits, the car wash
    static inline bool IsFreezed = false;       ///< the tutorial overlay; the HUDs stay
    static inline bool isOverlapUI = false;     ///< a full-screen panel

    static bool isGamePaused() { return IsPlayerPaused || IsPaused; }
    static bool isGamePausedOrFreezed() { return isGamePaused() || IsFreezed || isOverlapUI; }
    static bool CanUnpause();

    /// Clears the flags and recomputes nothing.
    static void Initialize();
    static void SetPaused(bool paused);
    static void SetPlayerPaused(bool paused);
    static void SetFreeze(bool freeze);
    static void ForceResumeGame();

    static void UpdatePaused();
    static void UpdateTimeScale();
};

}  // namespace KorvelStudios
