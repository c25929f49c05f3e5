/*
 * Lets a tester change the frame cap and the quality level by clicking, and measures the frame
 * rate. Both switches store the new value first and then build their label from what was stored.
 */
#include "vehicle/demo/DeveloperWidgets.h"

#include <fmt/core.h>

#include <array>

#include "engine/core/Frame.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Quality.h"
#include "engine/ui/Text.h"

namespace Vantor {

using namespace engine;

namespace {

constexpr std::string_view kQualityKey = "Quality";
constexpr std::array<std::string_view, Quality::kLevelCount> kQualityNames{"Baixa", "Média", "Alta"};

}  // namespace

void TargetFrameSwitch::OnPointerClick(const ui::PointerEvent&) {
    Application::SetTargetFrameRate(Application::TargetFrameRate() == 60 ? 30 : 60);
    Show();
}

void TargetFrameSwitch::Show() {
    CurrentFpsText->SetText(fmt::format("Max FPS: {}", Application::TargetFrameRate()));
}

int QualitySwitch::QualityIndex() {
    // Falls back to the current level when nothing is stored. The clamp keeps a stored number
    // outside the range from indexing past kQualityNames.
    return Clamp(Preferences::GetInt(kQualityKey, Quality::Level()), 0, Quality::kLevelCount - 1);
}

void QualitySwitch::OnPointerClick(const ui::PointerEvent&) {
    Preferences::SetInt(kQualityKey, (QualityIndex() + 1) % Quality::kLevelCount);
    Apply();
}

void QualitySwitch::Apply() {
    Quality::SetLevel(QualityIndex());
    CurrentFpsText->SetText(fmt::format("Quality: {}", kQualityNames[std::size_t(QualityIndex())]));
}

void FPSCounter::Start() {
    text_ = object().Get<ui::Text>();
}

void FPSCounter::LateUpdate() {
    if (timer_ < UpdateTime) {
        timer_ += Time::Delta();
        ++fpsCount_;
        return;
    }
    // At normal time scale, 18 frames in 0.3 s show 60. The frame that writes the label adds
    // neither to the count nor to the timer.
    text_->SetText(std::to_string(RoundToInt(Time::Scale() * float(fpsCount_) / timer_)));
    fpsCount_ = 0;
    timer_ = 0.f;
}

}  // namespace Vantor
