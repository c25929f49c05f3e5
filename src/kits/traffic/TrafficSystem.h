#pragma once

#include "engine/core/Template.h"
#include "kits/traffic/TrafficCar.h"
#include "kits/traffic/TrafficFlow.h"

namespace kits {

/// Keeps a pool of cars driving around a reference camera. They come and go only where the player cannot see it.
class TrafficSystem final : public engine::Component {
public:
    static inline engine::Ref<TrafficSystem> Instance;

    struct Model {
        engine::Template car;  ///< with a TrafficCar on its root
        float share = 1.f;     ///< how common it is, relative to the others
    };
    struct Settings {
        std::vector<Model> models;
        engine::LayerMask obstacles = 0;  ///< what drivers brake for
        engine::LayerMask cover = 0;      ///< what hides a car from the camera
        // Metres from the reference.
        float drawDistance = 220.f;  ///< no car is drawn beyond it
        float solidDistance = 60.f;
        float nearestSpawn = 55.f;
        float keepDistance = 125.f;  ///< beyond it a hidden car that is not oncoming is used again elsewhere
    };
    Settings settings;

    explicit TrafficSystem(std::shared_ptr<const LaneGraph> graph);

    void SetReferenceCamera(engine::Ref<engine::Transform> reference) { reference_ = reference; }
    int MaxVehicles() const { return maxVehicles_; }
    /// Cars above the number leave as soon as they are out of sight.
    void SetMaxVehicles(int count);
    /// Adds or removes a car, as is needed, for a player there. It also happens by itself around the reference camera.
    void UpdateVehicleDensity(engine::Vec3 playerPosition, engine::Vec3 direction, engine::Vec3 cameraPosition);
    /// At once, seen or not.
    void ClearTraffic(engine::Vec3 center, float radius);
    void SetNight(bool night);

    const LaneGraph& Graph() const { return *graph_; }
    std::vector<engine::Ref<TrafficCar>> ActiveCars() const;

private:
    struct Vehicle {
        engine::Ref<TrafficCar> car;
        std::size_t model = 0;
        std::optional<int> inFlow;  ///< none once a crash has thrown it off its lane
        float crashedFor = 0.f;
    };
    /// Something to brake for, as a row of discs along its length.
    struct Hazard {
        engine::Ref<engine::Transform> transform;
        float radius = 0.f, halfLength = 0.f;
        engine::Vec3 velocity;
    };

    void OnCreate() override;
    void FixedUpdate() override;
    void Update() override;

    void Review();
    void FindHazards(engine::Vec3 around);
    void ListObstacles();
    void Drive(Vehicle& vehicle);
    void TryRejoin(Vehicle& vehicle);

    bool IsHidden(engine::Vec3 position, engine::Vec3 eye) const;
    /// How many times wider than for a light traffic the area is that the cars are spread over.
    float Spread() const;
    bool IsLeaving(const engine::Pose& car, engine::Vec3 focus, engine::Vec3 eye) const;
    bool IsSpent(const Vehicle& vehicle, engine::Vec3 focus, engine::Vec3 eye) const;
    std::optional<LanePosition> FindSpawn(engine::Vec3 focus, engine::Vec3 eye);
    void Spawn(LanePosition position);
    Vehicle TakeFromPool();
    void Retire(std::size_t index);

    std::shared_ptr<const LaneGraph> graph_;
    engine::Random random_;
    TrafficFlow flow_;
    engine::Ref<engine::Transform> reference_;
    std::vector<Vehicle> active_, pool_;
    std::vector<Hazard> hazards_;
    std::vector<TrafficFlow::Obstacle> obstacles_;
    std::vector<int> nearbyLanes_;
    engine::Vec3 nearbyAround_{engine::kInfinity};
    int maxVehicles_ = 0;
    int steps_ = 0;
    bool night_ = false;
};

}  // namespace kits
