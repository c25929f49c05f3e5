#pragma once

#include <functional>

namespace KorvelStudios::Gameplay::GameJob::Energia {

class PosteEnergiaCheckpoint;

/// The steps of a run of the energy company. Whatever moves the player happens behind a black screen.
struct EnergiaJobGameplay {
    /// The catalogue's company truck.
    static constexpr const char* kTruckUid = "f5fb6522-88bf-4aec-8914-0d183c98b737";
    static constexpr int kRepairsForTheTruck = 15;
    static constexpr const char* kRanking = "postesreparados";

    static void TRANSITION(std::function<void()> OnBlackScreen, std::function<void()> OnResume);
    static void OnStartJob();
    static void OnPosteCheckpoint(PosteEnergiaCheckpoint& checkpoint);
    static void OnCableTaskCompleted();
    static void OnBonusTimeCheckpoint();
    static void OnTimeOut();
    static void ContinueJob();
    static void OnFailTimeOut();
    /// Called through the manager's FinishOnce, which lets it run once a run.
    static void OnFinishJob();
    static void ReturnToPlayerVehicle();
};

}  // namespace KorvelStudios::Gameplay::GameJob::Energia
