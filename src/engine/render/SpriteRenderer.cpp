/*
 * Draws one textured quad, either in the object's plane or turned to the view.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/FlatMaterials.h"
#include "engine/render/MeshTools.h"

namespace engine {

Bounds SpriteRenderer::WorldBounds() const {
    const Bounds flat{Vec3(-pivot * size, 0.f), Vec3((1.f - pivot) * size, 0.f)};
    // With the pivot inside the picture, no corner is farther from it than the diagonal, so this
    // box holds for whichever way a camera turns the sprite.
    const Bounds anyTurn = Bounds::Around(kZero, Vec3(2.f * Length(size)));
    return (faceCamera ? anyTurn : flat).Transformed(transform().LocalToWorld());
}

void SpriteRenderer::Submit(DrawList& list) {
    if (!texture) return;
    const Viewpoint& view = list.View();
    const Mat4 pose = faceCamera
                          ? Trs(transform().Position(), LookRotation(view.forward, view.up), transform().WorldScale())
                          : transform().LocalToWorld();
    // Moves the quad's centre away from the pivot: a height of 2 with pivot y 0 lifts it by 1, so
    // the bottom edge lies at the object.
    const Mat4 picture = Trs(Vec3((0.5f - pivot) * size, 0.f), kIdentity, Vec3(size, 1.f));
    list.Add(*MeshTools::Quad(), ShareFlatMaterial(material_, {texture, blend, sortingOrder, false, depthTest}),
             pose * picture, tint);
}

}  // namespace engine
