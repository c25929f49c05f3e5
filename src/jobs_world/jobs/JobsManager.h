#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "jobs_world/jobs/JobLogic.h"

namespace KorvelStudios {

class VehicleJob;

/// The job loop of a gameplay scene: draws offers while the player drives, ages them, and runs the one active job.
class JobsManager : public engine::Component {
public:
    static constexpr std::string_view kBlockNotificationsKey = "BlockJobNotifications";

    static inline engine::Ref<JobsManager> Instance;
    static inline bool isAppPaused = false;
    /// Real seconds until the next draw. It carries over from scene to scene.
    static inline float timeToGenerateJob = 5.f;

    engine::Ref<VehicleJob> playerVehicleJob;
    engine::Ref<JobLogic> activeJob;  ///< the one that started last, running or not

    /// Whether a job occupies the player: from its start until its exit step.
    static bool IsWorking();
    /// Does nothing to a job that is already ending.
    static void CancelCurrentJob();
    /// Makes `job` the active one.
    static void Initialize(JobLogic& job);

    /// Keeps a run that the player started somewhere other than the offer list, such as the energy company, until
    /// the next one replaces it or the scene ends. Not ticked.
    void KeepRun(std::unique_ptr<JobLogic> run) { *placeRun_ = std::move(run); }

    static bool CanShowNotifications();
    /// A manager added an offer.
    static void OnGenerateJob();
    static void Save();

    static bool CanGenerateJob();
    static void GenerateJobs();
    /// "taxi", "food_delivery" or "obj_delivery", weighted by the kind of vehicle.
    static std::optional<std::string_view> GetRandomVehicleJob(const VehicleJob& vehicle);

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override { isAppPaused = paused; }
    void OnApplicationFocus(bool focused) override { isAppPaused = !focused; }
    void OnUpdateVehicle();

    engine::Transient<std::unique_ptr<JobLogic>> taxi_, delivery_, placeRun_;
    float tickTime = 0.f;
};

}  // namespace KorvelStudios
