/*
 * Bakes the skinned mesh of each listed person in its current pose, so heights and ground contact
 * are measured on the posed figure rather than on the mesh at rest. A second test steps one
 * animator by hand and follows a single foot bone through the part of a stride where it should
 * stand still.
 */
#include "art/people/People.h"

#include "art/people/Motions.h"
#include "art/people/PersonLook.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "support/Play.h"

using namespace engine;
using namespace art;

namespace {

Bounds PosedBounds(const SceneObject& person) {
    Mesh posed;
    person.GetInChildren<SkinnedMeshRenderer>()->Bake(posed);
    Bounds bounds;
    for (const Vec3 point : posed.positions) bounds.Add(point);
    return bounds;
}

TEST(People, EveryLookStandsOnTheGroundAtItsHeightAndFitsUnderACarRoof) {
    for (const auto& [id, look] : art::PersonLooks()) {
        SCOPED_TRACE(id);
        SceneObject& person = art::People::Figure(id).Instantiate();
        const Mesh& mesh = *person.GetInChildren<SkinnedMeshRenderer>()->mesh;
        EXPECT_LT(mesh.TriangleCount(), 3000);
        EXPECT_TRUE(
            std::ranges::all_of(mesh.normals, [](Vec3 normal) { return std::abs(Length(normal) - 1.f) < 0.01f; }));
        EXPECT_NEAR(PosedBounds(person).min.y, 0.f, 0.01f);
        EXPECT_NEAR(PosedBounds(person).max.y, look.height + 0.02f, 0.05f);

        // Play has to pose the bones at once: no frame passes before the next bake.
        person.Get<Animator>()->Play(art::People::kSeated);
        EXPECT_LT(PosedBounds(person).max.y, 0.88f);
        EXPECT_GT(PosedBounds(person).min.y, -0.21f);
    }
}

TEST(People, APlantedFootDoesNotSlide) {
    SceneObject& person = art::People::Figure("man_casual").Instantiate();
    Animator& animator = *person.Get<Animator>();
    animator.cullWith = nullptr;
    const Transform& foot = *person.transform().Find("Figure/Hips/RightThigh/RightShin/RightFoot");

    for (const auto [speed, flatFrom, flatFor] :
         {std::tuple(art::Motions::kWalkSpeed, 0.11f, 0.15f), {art::Motions::kRunSpeed, 0.065f, 0.03f}}) {
        animator.SetFloat("PlanarSpeed", speed);
        animator.Play(art::People::kStanding, flatFrom);
        const Vec3 planted = foot.Position();
        animator.Advance(flatFor);
        // The figure strides on the spot, so a planted foot travels backwards. Adding the way the
        // body would have gone, speed times time, must bring it back to where it was.
        EXPECT_TRUE(test::Near(foot.Position() + kForward * speed * flatFor, planted, 0.015f)) << speed;
    }
}

}  // namespace
