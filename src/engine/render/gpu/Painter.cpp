/*
 * Turns a draw list into instanced draws. Prepare sorts the items, merges neighbours that are
 * alike into batches and uploads their instances in one buffer; DrawOpaque and DrawBlended then
 * replay the batches. These point into the list, and the lights are kept by pointer, so both must
 * stay alive and unchanged until drawing is done. Another Prepare replaces the batches, keywords,
 * lights and shadow mode together. Fill stands apart and covers the screen with one triangle.
 */
#include "engine/render/gpu/Painter.h"

#include "engine/render/gpu/LocalLights.h"

namespace engine::gl {
namespace {

// One or two lights set LOCAL_LIGHTS; three or four set MANY_LIGHTS as well.
constexpr int kFewLights = 2;
/// A software renderer sets triangles up on this thread and shades them on others, which start only at a flush.
constexpr int kTrianglesPerFlush = 8000;

/// Opaque things go front to back by their nearest point, blended ones back to front by their middle.
float SortingDistance(const DrawList::Item& item, const Viewpoint& view) {
    if (item.material->blend == Blend::Opaque) {
        // Among boxes that the camera is inside of, the small ones are the near ones.
        return Distance(item.bounds.ClosestPoint(view.eye), view.eye) +
               0.01f * Distance(item.bounds.Center(), view.eye);
    }
    // Rounded, so that icons in one plane stay grouped by their picture.
    return std::round(Dot(item.bounds.Center() - view.eye, view.forward) * 50.f);
}

bool DrawnInTwo(const Material& material) {
    return material.cull == Cull::None && !material.keywords.Has("_ALPHATEST");
}

// What the instances of one draw call must have in common. Matrix and tint are left out because
// they travel with each instance.
auto Identity(const DrawList::Item& item) {
    return std::tuple(item.material, item.mesh, item.range.firstIndex, item.range.indexCount, item.overrides);
}

}  // namespace

Painter::Painter() {
    twoSided_.Set("TWO_SIDED");
    alpha_.Set("BLEND_ALPHA");
    additive_.Set("BLEND_ADDITIVE");
    fewLights_.Set("LOCAL_LIGHTS");
    manyLights_.Set("MANY_LIGHTS");
}

void Painter::SetView(const ViewUniforms& view) {
    // This also binds the buffer to the plain GL_UNIFORM_BUFFER target, which is where the next
    // call uploads.
    glBindBufferBase(GL_UNIFORM_BUFFER, kViewBinding, viewBuffer_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof view, &view, GL_STREAM_DRAW);
}

bool Painter::Alike(const Entry& a, const Entry& b) {
    // Winding is set per draw call, so mirrored and unmirrored instances cannot share one.
    return Identity(*a.item) == Identity(*b.item) && a.mirrored == b.mirrored;
}

void Painter::Group(std::span<const Entry> entries, std::vector<Batch>& batches) {
    batches.clear();
    for (const Entry& entry : entries) {
        // Only neighbours merge, so the sorting before this decides the number of batches: A A B A
        // gives three. The first entry is the nearest in opaque batches only, as blended entries
        // arrive far to near.
        if (batches.empty() || !Alike(batches.back().nearest, entry)) batches.push_back({entry, instances_.size(), 0});
        ++batches.back().count;
        batches.back().bounds.Add(entry.item->bounds);
        // glm stores columns, so the transpose yields rows. The fourth, 0 0 0 1 for an affine
        // matrix, is dropped.
        const Mat4 rows = glm::transpose(entry.item->matrix);
        instances_.push_back({{rows[0], rows[1], rows[2]}, entry.item->tint});
    }
}

void Painter::Prepare(DrawList& list, Keywords keywords, const LocalLights* lights) {
    keywords_ = keywords;
    lights_ = lights;
    shadowPass_ = list.View().shadowPass;
    entries_.clear();
    for (const DrawList::Item& item : list.Finish()) {
        const float distance = SortingDistance(item, list.View());
        // A NaN among the keys would break the ordering that the sorts below rely on.
        if (std::isfinite(distance))
            entries_.push_back({&item, distance, glm::determinant(glm::mat3(item.matrix)) < 0.f});
    }

    const std::span blended =
        std::ranges::partition(entries_, [](const Entry& e) { return e.item->material->blend == Blend::Opaque; });
    const std::span opaque = std::span(entries_).first(entries_.size() - blended.size());
    std::ranges::sort(opaque, {}, [](const Entry& e) { return std::tuple(Identity(*e.item), e.mirrored, e.distance); });
    // Rounded distances step by 2 cm: middles at 10.003 and 10.009 m both give 500, and Identity
    // then puts like beside like so that they can batch.
    std::ranges::sort(blended, {}, [](const Entry& e) {
        return std::tuple(e.item->material->order, -e.distance, Identity(*e.item));
    });

    instances_.clear();
    Group(opaque, opaque_);
    Group(blended, blended_);
    // Batches can move without their instances, since each holds its own place in the buffer.
    std::ranges::sort(opaque_, {},
                      [](const Batch& b) { return std::pair(b.nearest.item->material->order, b.nearest.distance); });
    backs_.clear();
    if (!shadowPass_)
        std::ranges::copy_if(opaque_, std::back_inserter(backs_),
                             [](const Batch& b) { return DrawnInTwo(*b.nearest.item->material); });
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances_.size() * sizeof(Instance)), instances_.data(), GL_STREAM_DRAW);
}

void Painter::DrawOpaque() {
    if (shadowPass_) return Draw(opaque_, Sides::Both);
    Draw(opaque_, Sides::Front);
    Draw(backs_, Sides::Back);
}

void Painter::SetState(const Material& material, bool mirrored, Sides sides) {
    SetEnabled(GL_DEPTH_TEST, material.depthTest);
    glDepthMask(material.blend == Blend::Opaque);
    const bool split = sides != Sides::Both && DrawnInTwo(material);
    SetEnabled(GL_CULL_FACE, material.cull != Cull::None || split);
    glCullFace(material.cull == Cull::Front || (split && sides == Sides::Back) ? GL_FRONT : GL_BACK);
    // A mirroring matrix reverses the winding, so the front face is reversed with it.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    SetEnabled(GL_POLYGON_OFFSET_FILL, material.decal || shadowPass_);
    // Shadow casters are pushed to greater depth, decals pulled to lesser.
    shadowPass_ ? glPolygonOffset(1.5f, 2.f) : glPolygonOffset(-1.f, -4.f);
    SetEnabled(GL_BLEND, material.blend != Blend::Opaque);
    // The picture's alpha belongs to the bloom.
    if (material.blend == Blend::Alpha) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    if (material.blend == Blend::Additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    if (material.blend == Blend::Lighten) glBlendFunc(GL_ONE, GL_ONE);
    // GL_MAX ignores the blend factors. The equation is set each time, or that of a Lighten draw
    // would carry over to the next.
    glBlendEquation(material.blend == Blend::Lighten ? GL_MAX : GL_FUNC_ADD);
}

void Painter::Draw(const std::vector<Batch>& batches, Sides sides) {
    int flushedAt = device.stats.triangles;
    for (const Batch& batch : batches) {
        const DrawList::Item& item = *batch.nearest.item;
        const Material& material = *item.material;
        // Zeroed, because the whole set is uploaded even when fewer lights reach the batch.
        LocalLights::Set lights{};
        // The box spans the whole batch, so a light that reaches one instance counts for all of
        // them.
        const int lightCount = lights_ ? lights_->Reaching(batch.bounds, lights) : 0;

        Keywords keywords = keywords_;
        if (material.cull == Cull::None) keywords.Add(twoSided_);
        if (material.blend != Blend::Opaque) keywords.Add(material.blend == Blend::Alpha ? alpha_ : additive_);
        if (lightCount > 0) keywords.Add(fewLights_);
        if (lightCount > kFewLights) keywords.Add(manyLights_);

        Program& program = programs_.For(material, item.overrides, keywords);
        program.Use(material, item.overrides);
        // The location is negative when the program has no such uniform.
        if (program.LocalLightsLocation() >= 0)
            glUniform4fv(program.LocalLightsLocation(), sizeof lights / sizeof(Vec4), &lights[0].place.x);
        SetState(material, batch.nearest.mirrored, sides);
        MeshBuffers::Of(*item.mesh).Draw(item.range, instanceBuffer_, batch.first, batch.count);
        if (device.software && device.stats.triangles - flushedAt >= kTrianglesPerFlush) {
            flushedAt = device.stats.triangles;
            glFlush();
        }
    }
}

void Painter::Fill(const Material& material, Keywords keywords) {
    programs_.For(material, nullptr, keywords, "screen.vert").Use(material, nullptr);
    SetEnabled(GL_DEPTH_TEST, material.depthTest);
    glDepthMask(GL_FALSE);
    // SetState may have left these on for the last batch.
    for (GLenum capability : {GL_CULL_FACE, GL_BLEND, GL_POLYGON_OFFSET_FILL}) glDisable(capability);
    glBindVertexArray(noVertices_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    CountDraw(1);
}

}  // namespace engine::gl
