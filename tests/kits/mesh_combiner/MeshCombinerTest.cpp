/*
 * Combines the cubes of one parent and checks that the result keeps their materials and place,
 * while a tinted part goes on drawing itself.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshTools.h"
#include "kits/mesh_combiner/MeshCombiner.h"
#include "support/Play.h"

using namespace engine;

TEST(MeshCombiner, DrawsPlainMeshesAsOneWhereTheyWereAndLeavesTheRest) {
    SceneObject& root = SceneObject::Create("car");
    // The quarter turn lays the parts' local z along world x. The plain cubes at 0, 2 and 4 land
    // at x = 10, 12 and 14, and half a cube more on either side gives the bounds 9.5 to 14.5.
    root.transform().SetPose({10, 0, 0}, Euler(0, 90, 0));
    const MaterialPtr paint = Material::Lit(), rubber = Material::Lit();
    const auto add = [&](float z, const MaterialPtr& material) -> MeshRenderer& {
        return root.AddChild("part", {0, 0, z}).Add<MeshRenderer>(MeshTools::Cube(), material);
    };
    const MeshRenderer& first = add(0, paint);
    add(2, rubber);
    add(4, paint);
    add(20, paint).object().SetActive(false);
    MeshRenderer& tinted = add(30, paint);
    tinted.tint = kBlack;

    root.Add<kits::MeshCombiner>().CombineMeshes();

    const MeshRenderer& merged = *root.transform().Find("Combined")->object().Get<MeshRenderer>();
    EXPECT_THAT(merged.materials, testing::ElementsAre(paint, rubber));
    ASSERT_EQ(merged.mesh->subMeshes.size(), 2u);
    // Two paint cubes against one of rubber; the inactive and the tinted one would spoil this
    // ratio.
    EXPECT_EQ(merged.mesh->subMeshes[0].indexCount, 2 * merged.mesh->subMeshes[1].indexCount);
    EXPECT_TRUE(test::Near(merged.WorldBounds().min, {9.5f, -0.5f, -0.5f}));
    EXPECT_TRUE(test::Near(merged.WorldBounds().max, {14.5f, 0.5f, 0.5f}));
    EXPECT_FALSE(first.Enabled());
    EXPECT_TRUE(tinted.Enabled());
}
