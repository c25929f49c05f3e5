/*
 * Adds a checkpoint to the JobCheckpoints registry, switches it between lit and dark, and reports
 * the player's vehicle through PlacesHooks::OnCheckpoint while it is lit. The built-in minimap
 * icon depends on both isEnabled and spawnedMinimapIcon, so the methods that change either one
 * finish by calling RefreshBuiltInIcon.
 */
#include "places/checkpoints/CheckpointJob.h"

#include "engine/core/Assets.h"
#include "engine/core/Template.h"
#include "engine/render/Gizmos.h"
#include "places/Hooks.h"
#include "places/checkpoints/JobCheckpoints.h"
#include "places/triggers/DetectTrigger.h"

using namespace engine;

namespace KorvelStudios {

void CheckpointJob::Start() {
    worldPosition_ = transform().Position();
    // JobCheckpoints::OnCreate must have set Instance by now.
    JobCheckpoints::Instance->checkpoints.emplace_back(this);
    SetEnableVisual(false);
    if (Gizmos::Enabled()) Gizmos::OnDraw.Connect(this, [this] { DrawGizmos(); });
}

Transform& CheckpointJob::minimapIcon() const {
    return (spawnedMinimapIcon ? spawnedMinimapIcon : checkpointMinimapIcon)->transform();
}

void CheckpointJob::SetEnableVisual(bool value) {
    isEnabled = value;
    visual->SetActive(value);
    // Runs before the next test, so a spawned icon is only still there to be activated when the
    // checkpoint is being lit.
    if (!value) DestroySawnedMinimapIcon();
    if (spawnedMinimapIcon) spawnedMinimapIcon->SetActive(true);
    RefreshBuiltInIcon();
}

void CheckpointJob::SpawnMinimapIcon(std::string_view name) {
    // The old icon goes first, so a checkpoint never holds two.
    DestroySawnedMinimapIcon();
    if (name.empty()) return;
    const auto icon = Assets::Load<Template>("Minimap/Icons/" + std::string(name));
    spawnedMinimapIcon = icon->Instantiate(transform().Position(), kIdentity);
    RefreshBuiltInIcon();
}

void CheckpointJob::DestroySawnedMinimapIcon() {
    // The exchange empties the field first, so RefreshBuiltInIcon already sees no spawned icon and
    // can bring the built-in one back.
    Destroy(std::exchange(spawnedMinimapIcon, nullptr));
    RefreshBuiltInIcon();
}

void CheckpointJob::RefreshBuiltInIcon() {
    checkpointMinimapIcon->SetActive(isEnabled && !spawnedMinimapIcon);
}

void CheckpointJob::OnEnterTrigger(DetectTrigger& detectTrigger) {
    // A player on foot also reaches this method, but `isVehicle` is false for a walker and nothing
    // is reported.
    if (isEnabled && detectTrigger.isVehicle) PlacesHooks::OnCheckpoint(*this);
}

void CheckpointJob::DrawGizmos() const {
    constexpr Color kLightBlue{0.5f, 0.8f, 1.f, 0.5f};
    Gizmos::WireSphere(worldPosition_, 0.5f, kLightBlue);
    if (!passengerPoint) return;
    const Vec3 feet = passengerPoint->Position();
    Gizmos::WireSphere(feet, 0.1f, kLightBlue);
    Gizmos::Line(feet, feet + passengerPoint->Forward() * 0.3f, kLightBlue);
}

}  // namespace KorvelStudios
