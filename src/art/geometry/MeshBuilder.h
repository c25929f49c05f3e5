#pragma once

#include <vector>

#include "art/geometry/Polygon.h"
#include "engine/render/Mesh.h"

namespace art {

/// Collects shapes into one mesh. Each takes the `pen` as it is when the shape is added.
///
///     MeshBuilder mesh;
///     mesh.pen.color = kRubber;
///     mesh.Mirrored([&] {
///         const auto scope = mesh.Push({0.8f, 0.3f, 1.2f}, Euler(0, 0, 90));
///         mesh.Cylinder({0, -0.1f, 0}, 0.3f, 0.2f);
///     });
///     MeshPtr wheels = mesh.Build();
///
/// Corners are given clockwise as seen from the front. A mirroring transform keeps faces pointing outwards.
class MeshBuilder {
public:
    using Vec2 = engine::Vec2;
    using Vec3 = engine::Vec3;
    using Index = std::uint32_t;
    using Points = std::vector<Vec3>;

    struct Pen {
        engine::Mat4 transform{1.f};
        engine::Color color;
        engine::Vec4 extras{0.f};
        /// Where a shape's own 0..1 coordinates land in the texture. Without a size it is one flat texel.
        engine::Rect uv{0, 0, 1, 1};
        int subMesh = 0;
        bool smooth = true;  ///< whether curved shapes share normals or show their facets
    };
    Pen pen;

    MeshBuilder() = default;
    MeshBuilder(MeshBuilder&&) = default;
    MeshBuilder& operator=(MeshBuilder&&) = default;

    /// Puts the whole pen back as it was when it goes out of scope.
    class [[nodiscard]] Scope {
    public:
        Scope(Pen& pen, const engine::Mat4& local) : pen_(pen), saved_(pen) { pen.transform *= local; }
        Scope(const Scope&) = delete;
        ~Scope() { pen_ = saved_; }

    private:
        Pen& pen_;
        Pen saved_;
    };
    Scope Push(const engine::Mat4& local = engine::Mat4(1.f)) { return {pen, local}; }
    Scope Push(Vec3 position, engine::Quat rotation = engine::kIdentity, Vec3 scale = engine::kOne) {
        return Push(engine::Trs(position, rotation, scale));
    }
    /// Runs `draw` twice, the second time with x negated.
    template <class Draw>
    void Mirrored(Draw&& draw) {
        for (const float side : {1.f, -1.f}) {
            const Scope scope = Push(engine::kZero, engine::kIdentity, {side, 1.f, 1.f});
            draw();
        }
    }

    // By hand

    Index Vertex(Vec3 position, Vec3 normal, Vec2 uv = {0.5f, 0.5f});
    void Face(Index a, Index b, Index c);
    void Face(Index a, Index b, Index c, Index d);

    // Flat shapes

    void Triangle(Vec3 a, Vec3 b, Vec3 c);
    /// The texture's lower left, upper left, upper right and lower right corner.
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    /// A rectangle in the xy plane that is read, and seen, from -z.
    void Panel(Vec3 center, Vec2 size);
    /// Roughly flat, convex or not.
    void Polygon(const Points& corners);

    // Solids

    enum Sides { kLeft = 1, kRight = 2, kBottom = 4, kTop = 8, kBack = 16, kFront = 32, kWalls = 51, kAll = 63 };
    /// `kFront` is +z.
    void Box(Vec3 center, Vec3 size, int sides = kAll);
    void RoundedBox(Vec3 center, Vec3 size, float radius, int cornerSteps = 2);
    /// A square bar between two points, without ends.
    void Beam(Vec3 from, Vec3 to, float thickness);
    /// Upright, standing on `base`.
    void Cylinder(Vec3 base, float radius, float height, int sides = 12, bool caps = true);
    void Cone(Vec3 base, float baseRadius, float topRadius, float height, int sides = 12, bool caps = true);
    void Sphere(Vec3 center, float radius, int sides = 12, int rings = 8);
    void Ellipsoid(Vec3 center, Vec3 radii, int sides = 12, int rings = 8);
    /// Turns (radius, height) points about y. A rising profile faces outwards; a repeated point makes a crease.
    void Lathe(const std::vector<Vec2>& profile, int sides = 12);
    /// An xy outline of either winding, drawn out along z. Its sides are flat.
    void Extrude(const Outline& outline, float fromZ, float toZ, bool caps = true);
    /// An xz outline of either winding, raised along y. Its sides are flat.
    void Prism(const Outline& outline, float fromY, float toY, bool caps = true);

    struct LoftOptions {
        bool closed = true;  ///< each section is a ring
        bool caps = false;   ///< fills the first and the last section
        bool flip = false;   ///< faces the other way
    };
    /// A skin over sections with the same number of points; u runs along a section and v from first to last.
    /// Seen from the front, sections run left to right and follow each other upwards: rings that advance along +z
    /// run clockwise in xy. A repeated point or section makes a crease.
    void Loft(const std::vector<Points>& sections, LoftOptions options);
    void Loft(const std::vector<Points>& sections) { Loft(sections, LoftOptions{}); }
    void Tube(const Points& path, float radius, int sides = 6, bool caps = false);
    /// With a radius for each point of the path.
    void Tube(const Points& path, const std::vector<float>& radii, int sides = 6, bool caps = false);

    /// Copies another mesh through the pen's transform, tinted by its colour. Submeshes count on from the pen's.
    void Append(const engine::Mesh& other);

    // The result

    Index VertexCount() const { return Index(mesh_->positions.size()); }
    int TriangleCount() const;
    bool Empty() const { return mesh_->positions.empty(); }
    /// The vertices so far, to bend, shade or skin those added since some `VertexCount()`. Indices come with `Build`.
    engine::Mesh& Vertices() { return *mesh_; }
    /// Hands the mesh over and starts an empty one with the same pen.
    engine::MeshPtr Build();

private:
    void SmoothSkin(const std::vector<Points>& sections, bool closed);
    void FacetedSkin(const std::vector<Points>& sections, bool closed);
    std::vector<Index>& Indices(int subMesh);
    bool PenMirrors() const;

    engine::MeshPtr mesh_ = std::make_shared<engine::Mesh>();
    std::vector<std::vector<Index>> subMeshes_;
};

}  // namespace art
