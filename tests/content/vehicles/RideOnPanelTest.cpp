#include "content/vehicles/RideOnPanel.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "support/Play.h"

using namespace content;
using namespace engine;
using namespace test;

namespace {

/// A plate on a panel of four vertices round its middle, and one far off that it does not stand on.
struct PlateOnPanel {
    MeshPtr mesh = std::make_shared<Mesh>();
    SceneObject& panel = SceneObject::Create("Panel");
    SceneObject& plate = panel.AddChild("Plate", {0, 0, 0});

    PlateOnPanel() {
        mesh->positions = {{-0.1f, 0, 0}, {0.1f, 0, 0}, {0, 0.1f, 0}, {0, -0.1f, 0}, {2, 0, 0}};
        mesh->Changed();
        panel.Add<MeshRenderer>(mesh, Material::Lit());
        plate.Add<RideOnPanel>(*panel.Get<MeshRenderer>());
        PlayFrames(1);
    }

    void Dent(int vertex, float depth) {
        mesh->positions[vertex].z = depth;
        mesh->Changed();
        PlayFrames(2);
    }
};

TEST(RideOnPanel, FollowsEachDentOfThePanelAndTheMendingToo) {
    PlateOnPanel lot;
    EXPECT_TRUE(Near(lot.plate.transform().LocalPosition(), kZero));

    // Its face is -z: a dent towards the face lifts it, and the proudest foot wins.
    lot.Dent(0, -0.05f);
    EXPECT_TRUE(Near(lot.plate.transform().LocalPosition(), {0, 0, -0.05f}));
    lot.Dent(1, -0.08f);
    EXPECT_TRUE(Near(lot.plate.transform().LocalPosition(), {0, 0, -0.08f}));
    // A vertex beyond its reach does not carry it.
    lot.Dent(4, -0.5f);
    EXPECT_TRUE(Near(lot.plate.transform().LocalPosition(), {0, 0, -0.08f}));

    lot.Dent(0, 0.f);
    lot.Dent(1, 0.f);
    EXPECT_TRUE(Near(lot.plate.transform().LocalPosition(), kZero));
}

TEST(RideOnPanel, PutsBackAPlateThatWasMovedWhileThePanelStayedAsItWas) {
    PlateOnPanel lot;
    lot.Dent(2, -0.03f);
    lot.plate.transform().SetLocalPosition({0, 0.4f, 0});
    PlayFrames(1);
    EXPECT_TRUE(Near(lot.plate.transform().LocalPosition(), {0, 0, -0.03f}));
}

}  // namespace
