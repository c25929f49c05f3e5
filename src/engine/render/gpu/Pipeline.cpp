#include "engine/render/gpu/Pipeline.h"

#include "engine/render/Environment.h"
#include "engine/render/Gizmos.h"
#include "engine/render/Quality.h"
#include "engine/render/gpu/PassTimes.h"

namespace engine::gl {
namespace {

/// Shadows fade out between these intensities of the light, so that the night does not pay for them.
constexpr float kFaintestShadow = 0.2f, kFullShadow = 0.45f;

bool Hazy(const Camera& camera) {
    return camera.haze && !camera.orthographic;
}

Viewpoint ViewpointOf(const Camera& camera, const Mat4& viewProjection) {
    const Transform& pose = camera.transform();
    return {.eye = pose.Position(),
            .right = pose.Right(),
            .up = pose.Up(),
            .forward = pose.Forward(),
            .frustum = Frustum(viewProjection),
            .orthographicHeight = camera.orthographic ? camera.orthographicSize * 2.f : 0.f,
            .reach = Hazy(camera) ? camera.farClip : kInfinity};
}

const Light* BrightestSun() {
    const Light* sun = nullptr;
    for (const Light* light : Light::All())
        if (light->type == LightType::Directional && (!sun || light->intensity > sun->intensity)) sun = light;
    return sun;
}

ViewUniforms UniformsOf(const Camera& camera, const Light* sun) {
    const Environment::Settings& air = Environment::Current();
    const Vec3 above = ToLight(air.ambientSky), below = ToLight(air.ambientGround);
    ViewUniforms uniforms{.viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix(),
                          .eye = camera.transform().Position(),
                          .time = float(Time::Now()),
                          .ambientMean = (above + below) * 0.5f,
                          .ambientSlope = (above - below) * 0.5f,
                          .zenith = ToLight(air.zenith),
                          .horizon = ToLight(air.horizon),
                          .ground = ToLight(air.ground),
                          .sunGlow = ToLight(air.sunGlow),
                          .sunDirection = air.sunDirection};
    if (sun) {
        uniforms.lightDirection = -sun->transform().Forward();
        uniforms.lightColor = ToLight(sun->color) * sun->intensity;
    }
    if (Hazy(camera)) {
        const float start = camera.farClip * std::min(air.hazeStart, 0.99f);
        uniforms.hazeScale = 1.f / (camera.farClip - start);
        uniforms.hazeBias = -start * uniforms.hazeScale;
    }
    return uniforms;
}

void Clear(const Camera& camera) {
    const Color color = camera.backgroundColor;
    glDepthMask(GL_TRUE);
    // On the screen alpha tells what blooms, and a background does not.
    glClearColor(color.r, color.g, color.b, camera.targetTexture ? color.a : 0.f);
    glClear(GL_DEPTH_BUFFER_BIT | (camera.background == Background::Color ? GL_COLOR_BUFFER_BIT : 0));
}

}  // namespace

void Pipeline::Draw(const Camera& camera, const UseOutput& useOutput) {
    const bool onScreen = !camera.targetTexture;
    if (onScreen) screenUnfinished_ = false;
    const bool post = onScreen && camera.renderPostProcessing;
    const PostVolume* volume = post ? PostVolume::Current() : nullptr;
    const bool antiAliasing = onScreen ? post && Quality::Current().antiAliasing : camera.smoothTarget;
    const Int2 size = onScreen ? Quality::RenderSize() : camera.PixelSize();
    RenderTexturePtr& picture = onScreen ? screenPicture_ : targetPicture_;
    // The screen has no depth buffer: with a software renderer one would take 3.5 MB of our memory at 1280x720, for
    // the rare frame drawn at the screen's own size with no post-processing, which now costs a copy more.
    const bool indirect = onScreen || antiAliasing || size != camera.PixelSize();

    const std::string_view pass = camera.targetTexture ? "texture." : "screen.";
    const auto begin = [&](std::string_view step) {
        if (PassTimes::Enabled()) PassTimes::Begin(std::string(pass) + std::string(step));
    };
    begin("prepare");
    const Light* sun = BrightestSun();
    ViewUniforms uniforms = UniformsOf(camera, sun);
    const Viewpoint view = ViewpointOf(camera, uniforms.viewProjection);
    PostChain::SetUniforms(volume, uniforms);
    begin("light");
    Keywords keywords = PrepareLight(camera, view, sun, uniforms);
    // Without a volume nothing is exposed, tonemapped or bloomed, and the shaders can say so once.
    Keywords direct;
    direct.Set("DIRECT_OUTPUT", !volume);
    keywords.Add(direct);
    begin("gather");

    list_.Gather(view, camera.cullingMask);
    if (!camera.orthographic) AddHalos(list_, camera.cullingMask);
    if (Camera::Main() == &camera) AddGizmos(camera);

    if (indirect) {
        // Without a volume the shaders write the screen's own colours, which eight bits hold exactly.
        const GLenum format = volume && camera.allowHdr && device.floatTargets ? GL_RGBA16F : GL_RGBA8;
        // A picture that no longer fits goes first, with what the chain made from it: with a software renderer they
        // are in our memory, and a change of settings or size would otherwise hold the old and the new at once. Their
        // pages go back to the system before the new picture is made, or the heap keeps them as well.
        if (picture && !Target::Of(*picture).Fits(size, format)) {
            picture = nullptr;
            post_.Release();
            if (device.software) {
                glFinish();
                ReturnFreePages();
            }
        }
        Target::Fit(picture, size, 24, format).Use();
    } else {
        useOutput();
    }
    Clear(camera);
    painter_.SetView(uniforms);
    painter_.Prepare(list_, keywords, &localLights_);
    begin("opaque");
    painter_.DrawOpaque();
    begin("sky");
    if (camera.background == Background::Sky) DrawSky(camera, sun, direct);
    begin("blended");
    painter_.DrawBlended();
    if (!indirect) return;
    if (onScreen && !volume && !antiAliasing && size == camera.PixelSize()) {
        // Nothing to do on the way: the UI is laid on the picture, which then goes to the screen as it is. A software
        // renderer copies its rows while it would wait for the frame anyway, where a pass would shade every pixel.
        post_.Release();
        screenUnfinished_ = true;
        return;
    }

    begin("post");
    const Material& finish = post_.Process(painter_, picture, volume, antiAliasing, camera.PixelSize());
    begin("finish");
    useOutput();
    painter_.Fill(finish);
}

void Pipeline::UseScreen(const UseOutput& useOutput) const {
    screenUnfinished_ ? Target::Of(*screenPicture_).Use() : useOutput();
}

void Pipeline::FinishScreen(const UseOutput& useOutput) {
    if (!std::exchange(screenUnfinished_, false)) return;
    useOutput();
    Target::Of(*screenPicture_).CopyColorOnto();
}

/// Draws the maps that the lit shaders read, and returns the keywords that make them do so.
Keywords Pipeline::PrepareLight(const Camera& camera, const Viewpoint& view, const Light* sun, ViewUniforms& uniforms) {
    Keywords keywords;
    keywords.Set("HAZE", Hazy(camera));
    localLights_.Choose(view, Quality::Current().lightCount);
    if (camera.orthographic) return keywords;

    keywords.Set("LAMP_MAP", lampMap_.Update(painter_, view.eye, uniforms));
    if (camera.renderShadows && sun && sun->shadows != LightShadows::None && sun->intensity > kFaintestShadow) {
        shadowMap_.Draw(painter_, view, camera.cullingMask, uniforms.lightDirection, uniforms);
        uniforms.shadowFade = InverseLerp(kFullShadow, kFaintestShadow, sun->intensity);
        keywords.Set("SHADOWS");
        keywords.Set("SOFT_SHADOWS", sun->shadows == LightShadows::Soft);
    }
    return keywords;
}

void Pipeline::AddGizmos(const Camera& camera) {
    static const Material kOverEverything = [] {
        Material material = *Material::Unlit(kWhite, Blend::Alpha);
        material.depthTest = false;
        material.cull = Cull::None;
        material.order = 1000;
        return material;
    }();
    const Vec3 eye = list_.View().eye;
    const float pixelAtOneMetre = camera.fieldOfView * kDegToRad / float(camera.PixelSize().y);
    for (const auto& [from, to, color] : Gizmos::Segments()) {
        const Vec3 side = Normalized(Cross(to - from, from - eye)) * pixelAtOneMetre;
        const Vec3 near = side * Distance(from, eye), far = side * Distance(to, eye);
        list_.AddQuad(kOverEverything, {from - near, to - far, to + far, from + near}, color, color);
    }
}

void Pipeline::DrawSky(const Camera& camera, const Light* sun, Keywords keywords) {
    const Environment::Settings& air = Environment::Current();
    const Viewpoint& view = list_.View();
    const float halfHeight = std::tan(camera.fieldOfView * 0.5f * kDegToRad);
    const Vec3 right = view.right * (halfHeight * camera.Aspect()), up = view.up * halfHeight;
    const Ref<LensFlare> flare = sun ? sun->object().Get<LensFlare>() : nullptr;

    sky_.SetVector("_Corner", Vec4(view.forward - right - up, 0.f));
    sky_.SetVector("_Across", Vec4(right * 2.f, 0.f));
    sky_.SetVector("_Upwards", Vec4(up * 2.f, 0.f));
    sky_.SetColor("_SunDisc", air.sunDisc);
    sky_.SetFloat("_Flare", flare && flare->Enabled() ? flare->intensity : 0.f);
    sky_.SetVector("_Moon", Vec4(air.moonDirection, 0.f));
    sky_.SetFloat("_Stars", air.stars);
    sky_.SetColor("_CloudLight", air.cloudLight);
    sky_.SetColor("_CloudShade", air.cloudShade);
    sky_.SetVector("_Clouds", Vec4(air.cloudOffset, air.cloudCover, 0.f));
    sky_.SetTexture("_NoiseTex", Texture::Noise());
    sky_.keywords.Set("NIGHT_SKY", air.stars > 0.f);
    painter_.Fill(sky_, keywords);
}

}  // namespace engine::gl
