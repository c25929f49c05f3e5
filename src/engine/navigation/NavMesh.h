#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

class Mesh;

namespace detail {
class NavData;
}

/// One bit for each of the 16 areas: area 0 is mask 1.
using AreaMask = std::uint32_t;
inline constexpr AreaMask kAllAreas = ~0u;

/// The surfaces that can be travelled, in world space. They may overlap and face either way, and need not share
/// vertices. Only their extent costs time, so give the streets and leave out the rest.
struct NavGeometry {
    std::vector<Vec3> vertices;       ///< three for each triangle
    std::vector<std::uint8_t> areas;  ///< one for each triangle

    void AddTriangle(Vec3 a, Vec3 b, Vec3 c, int area = 0);
    /// The corners in order around it.
    void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, int area = 0);
    void AddMesh(const Mesh& mesh, const Mat4& toWorld = Mat4(1.f), int area = 0);
    /// The solid box and mesh colliders of these layers, on and below `root`.
    void AddColliders(const SceneObject& root, LayerMask layers, int area = 0);
};

struct NavMeshSettings {
    float cellSize = 1.f;  ///< metres; the time to build goes with its inverse square
    float cellHeight = 0.25f;
    float agentRadius = 2.f;  ///< routes keep this far from the edges
    float agentHeight = 2.5f;
    float maxClimb = 0.75f;
    float maxSlope = 40.f;  ///< degrees
};

/// Holds the navigation mesh that the queries below use, for as long as it exists. The mesh is made on a thread of its
/// own, so building returns at once; the first query waits for it.
class NavMeshSurface final : public Component {
public:
    void Build(NavGeometry geometry, const NavMeshSettings& settings = {});

    /// For the queries. Null before Build.
    detail::NavData* data() const { return data_.get(); }

private:
    std::shared_ptr<detail::NavData> data_;
};

enum class NavPathStatus {
    Complete,
    Partial,  ///< ends as near to the goal as the mesh allows
    Invalid,  ///< no corners
};

struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<Vec3> corners;  ///< from the start to the end, both included

    float Length() const;
};

/// Main thread only. Without a surface nothing is found.
namespace NavMesh {

/// The nearest point of the mesh within `radius`.
std::optional<Vec3> SamplePosition(Vec3 position, float radius, AreaMask areas = kAllAreas);
/// Invalid when either end is more than a few metres off the mesh.
NavPath CalculatePath(Vec3 from, Vec3 to, AreaMask areas = kAllAreas);

}  // namespace NavMesh

}  // namespace engine
