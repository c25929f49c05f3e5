/*
 * Shows a lamp as lit or dark, either by swapping the glass material or by fading the emission of
 * one material it keeps on. Switch records the state in lightIsOn_, and Show brings the renderer
 * and the light source in line with it. Death darkens the light source but leaves lightIsOn_
 * alone, so RestoreObject can show the earlier state again.
 */
#include "vehicle/lights/LightObject.h"

#include "engine/animation/Animator.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace Vantor {

using namespace engine;

void LightObject::InitDamageObject() {
    GlassDO::InitDamageObject();
    animator_ = object().Get<Animator>();
}

void LightObject::Start() {
    // Set to the opposite of the wanted state, because Switch returns early when nothing changes
    // and would not apply the first look.
    lightIsOn_ = !EnableOnStart;
    Switch(EnableOnStart, true);
}

void LightObject::TryInitSoftSwitch() {
    if (!IsSoftSwitch) return;
    if (!IsInited()) InitDamageObject();
    softSwitchReady_ = Renderer && OnLightMaterial;
    if (!softSwitchReady_) return;
    SetGlassMaterial(OnLightMaterial);
    Show(true);
}

void LightObject::Switch(bool value, bool forceSwitch) {
    // A dead lamp can only go to off, so any call to Switch while it is broken also decides that
    // it comes back dark.
    value = value && !IsDead();
    if (value == lightIsOn_) return;
    lightIsOn_ = value;
    Show(forceSwitch);
    if (animator_ && !IsDead()) animator_->SetBool("LightIsOn", lightIsOn_);
}

void LightObject::Show(bool atOnce) {
    if (!Renderer) return;
    if (IsSoftSwitch) {
        fade_.Stop();
        if (softSwitchReady_) fade_ = Run(Fade(atOnce));
    } else if (!IsDead()) {
        SetGlassMaterial(lightIsOn_ ? OnLightMaterial : DefaultGlassMaterial);
        SetLightSource(lightIsOn_);
    }
}

Routine LightObject::Fade(bool atOnce) {
    const bool on = lightIsOn_;
    const Color from = on ? kBlack.WithAlpha(Intensity) : kWhite;
    const Color to = on ? kWhite * Intensity : kBlack;
    if (!on) SetLightSource(false);
    // At speed 10 a fade lasts 0.1 s, at speed 2 it lasts 0.5 s; atOnce starts at 1 and goes
    // straight to the end state.
    for (float t = atOnce ? 1.f : 0.f; t < 1.f; t += (on ? OnSwitchSpeed : OffSwitchSpeed) * Time::Delta()) {
        SetEmission(Lerp(from, to, t));
        co_await NextFrame();
    }
    if (on && !IsDead()) SetLightSource(true);
    SetEmission(to);
}

void LightObject::SetLightSource(bool on) {
    if (LightGO) LightGO->object().SetActive(on);
}

void LightObject::SetEmission(Color color) {
    static const PropertyId kEmissionColor("_EmissionColor");
    Renderer->overrides.SetColor(kEmissionColor, color);
}

void LightObject::DoDeath() {
    GlassDO::DoDeath();
    if (animator_) animator_->SetBool("IsBroken", true);
    SetLightSource(false);
}

void LightObject::RestoreObject() {
    GlassDO::RestoreObject();
    if (animator_) animator_->SetBool("IsBroken", false);
    if (softSwitchReady_) SetGlassMaterial(OnLightMaterial);
    Show(true);
    // Show can return before it reaches the light source, as it does without a Renderer.
    SetLightSource(lightIsOn_);
}

}  // namespace Vantor
