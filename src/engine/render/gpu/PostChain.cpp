#include "engine/render/gpu/PostChain.h"

namespace engine::gl {
namespace {

/// With the knee of atmosphere.glsl at 0.6, this slope would reach white only at infinity; a little less lets lamps do
/// it.
constexpr float kShoulder = 2.f;
/// Light this far above the threshold blooms fully.
constexpr float kBloomRange = 1.5f;

float Factor(PostVolume::Override perCent) {
    return perCent.enabled ? 1.f + perCent.value / 100.f : 1.f;
}

}  // namespace

PostChain::PostChain() {
    for (Material* material : {&gather_, &blur_, &smooth_, &finish_}) material->depthTest = false;
}

void PostChain::SetUniforms(const PostVolume* volume, ViewUniforms& uniforms) {
    if (!volume) return;
    const PostVolume::ColorAdjustments& adjustments = volume->colorAdjustments;
    if (adjustments.active && adjustments.postExposure.enabled)
        uniforms.exposure = std::exp2(adjustments.postExposure.value);
    if (volume->tonemapping.active) uniforms.shoulder = kShoulder;
    uniforms.bloomScale = 1.f / kBloomRange;
    uniforms.bloomBias = -volume->bloom.threshold / kBloomRange;
}

void PostChain::Pass(Painter& painter, Material& material, const RenderTexturePtr& from, Vec2 step,
                     RenderTexturePtr& to, Int2 size) {
    material.SetTexture("_MainTex", from);
    material.SetVector("_Step", Vec4(step, 0.f, 0.f));
    Target::Fit(to, size).Use();
    painter.Fill(material);
}

void PostChain::Release() {
    static const PropertyId kMainTex = "_MainTex", kBloomTex = "_BloomTex";
    for (Material* material : {&gather_, &blur_, &smooth_, &finish_}) material->SetTexture(kMainTex, nullptr);
    for (Material* material : {&smooth_, &finish_}) material->SetTexture(kBloomTex, nullptr);
    shine_ = halfBlurred_ = blurred_ = smoothed_ = nullptr;
}

void PostChain::SetGrade(Material& material, const PostVolume* volume) {
    float saturation = 1.f;
    Vec3 scale(1.f), offset(0.f), power(1.f);
    if (volume && volume->colorAdjustments.active) {
        saturation = Factor(volume->colorAdjustments.saturation);
        scale = Vec3(Factor(volume->colorAdjustments.contrast));
        offset = 0.5f - 0.5f * scale;
    }
    if (volume && volume->liftGammaGain.active) {
        const PostVolume::LiftGammaGain& grade = volume->liftGammaGain;
        scale *= grade.gain - grade.lift;
        offset = offset * (grade.gain - grade.lift) + grade.lift;
        power = 1.f / grade.gamma;
    }
    material.SetFloat("_Saturation", saturation);
    material.SetVector("_Scale", Vec4(scale, 0.f));
    material.SetVector("_Offset", Vec4(offset, 0.f));
    material.SetVector("_Power", Vec4(power, 0.f));
    material.keywords.Set("GAMMA", power != kOne);
}

const Material& PostChain::Process(Painter& painter, const RenderTexturePtr& picture, const PostVolume* volume,
                                   bool antiAliasing, Int2 outputSize) {
    const Vec2 pixel = 1.f / Vec2(picture->Size());
    const bool bloom = volume && volume->bloom.active;
    if (bloom) {
        const Int2 eighth = picture->Size() / 8;
        Pass(painter, gather_, picture, pixel, shine_, picture->Size() / 4);
        Pass(painter, blur_, shine_, {pixel.x * 8.f, 0.f}, halfBlurred_, eighth);
        Pass(painter, blur_, halfBlurred_, {0.f, pixel.y * 8.f}, blurred_, eighth);
    } else {
        // The pictures of a pass that is off go, as the settings that turned it off may stay for the whole game.
        for (Material* material : {&gather_, &blur_}) material->SetTexture("_MainTex", nullptr);
        shine_ = halfBlurred_ = blurred_ = nullptr;
    }
    // Steps must be smoothed before they are enlarged, and the bloom and the grade go with them: at the picture's size
    // they cost a fraction of what they would on the screen, where only the enlarging is left. At full size the last
    // pass does it all on the way.
    const bool smoothFirst = antiAliasing && picture->Size() != outputSize;
    Material& grading = smoothFirst ? smooth_ : finish_;
    Material& other = smoothFirst ? finish_ : smooth_;
    grading.SetTexture("_BloomTex", bloom ? blurred_ : nullptr);
    if (bloom) grading.SetFloat("_BloomIntensity", volume->bloom.intensity);
    other.SetTexture("_BloomTex", nullptr);
    SetGrade(grading, volume);
    finish_.keywords.Set("GRADED", smoothFirst);
    if (smoothFirst) {
        finish_.keywords.Set("GAMMA", false);
        Pass(painter, smooth_, picture, pixel, smoothed_, picture->Size());
    } else {
        smooth_.SetTexture("_MainTex", nullptr);
        smoothed_ = nullptr;
    }
    finish_.SetTexture("_MainTex", smoothFirst ? smoothed_ : picture);
    finish_.SetVector("_Step", Vec4(pixel, 0.f, 0.f));
    finish_.keywords.Set("SMOOTH_EDGES", antiAliasing && !smoothFirst);
    return finish_;
}

}  // namespace engine::gl
