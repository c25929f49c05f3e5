/*
 * Plays the radar photo as one tween sequence over parts of the screen found once by path, and
 * slides a small indicator in and out for slow passes. Photograph puts the parts back to their
 * starting state, queues the speed page, the stars and perhaps a next-tier page, and keeps the
 * sequence so that the next photo can kill it. The indicator's side rests on current_Radar and
 * indicatorUp_, which ShowRadarSlow sets and OnExitTrigger clears together.
 */
#include "jobs_world/radars/SpeedRadarUI.h"

#include <array>

#include <fmt/format.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "jobs_world/radars/SpeedRadarMapUI.h"
#include "jobs_world/radars/SpeedRadarTrigger.h"
#include "shell/ui/UISFX.h"

using namespace engine;

namespace KorvelStudios {
namespace {

// Seconds
constexpr float kFade = 0.2f, kFlash = 0.1f, kPageHold = 2.f, kStarWait = 0.3f, kStarGrow = 0.1f;
constexpr float kFlashAlpha = 0.2f, kSlide = 0.2f;

struct Coin {
    float pitch, volume;
};
// In the order of the tiers, so that each further star sounds higher and louder: the third plays
// at pitch 1.5 and volume 2.
constexpr std::array<Coin, 3> kCoins{{{1.f, 1.f}, {1.2f, 1.5f}, {1.5f, 2.f}}};

template <class T>
Ref<T> Part(const Transform& root, std::string_view path) {
    // A path that leads nowhere gives null. Photograph uses its parts untested, so the screen must
    // hold the paths named in OnCreate.
    const Ref<Transform> found = root.Find(path);
    return found ? found->object().Get<T>() : nullptr;
}

}  // namespace

void SpeedRadarUI::OnCreate() {
    if (!instance) instance = this;
    const Ref<Transform> box = transform().Find("radar_bg");
    canvasBoxRadar = box->object().Get<ui::CanvasGroup>();
    speedPanel = Part<ui::CanvasGroup>(*box, "Speed");
    currentSpeed = Part<ui::Text>(*box, "Speed/current_speed");
    recordText = Part<ui::Text>(*box, "Speed/new_record");
    speedsLevel = Part<ui::CanvasGroup>(*box, "Levels");
    i_easy = Part<ui::Image>(*box, "Levels/LevelsContent/easy/full");
    i_medium = Part<ui::Image>(*box, "Levels/LevelsContent/medium/full");
    i_hard = Part<ui::Image>(*box, "Levels/LevelsContent/hard/full");
    toGetNextLevel = Part<ui::CanvasGroup>(*box, "To Get Next Level");
    toGetNextLevel_Speed = Part<ui::Text>(*box, "To Get Next Level/target_speed");
    toGetNextLevelImage = Part<ui::Image>(*box, "To Get Next Level/star");
    WhiteShine = Part<ui::Image>(transform(), "WhiteShine");
    WhiteShine->SetAlpha(0.f);
    canvasBoxRadar->SetAlpha(0.f);
    canvasBoxRadar->SetBlocksRaycasts(false);
    // Off between photos, so that it lies over nothing while it cannot be seen.
    canvasBoxRadar->object().SetActive(false);
    // Only the height is set, here and in the slide; the horizontal place stays as the screen's
    // builder left it.
    if (radarIndicator) radarIndicator->SetAnchoredPosition({radarIndicator->AnchoredPosition().x, kIndicatorHidden});
    speedRadarInfoPanel = object().GetInChildren<SpeedRadarMapUI>(Inactive::Include);
}

void SpeedRadarUI::Update() {
    // A radar that went with its scene leaves nothing behind the indicator's button.
    if (indicatorUp_ && !current_Radar) OnExitTrigger();
}

void SpeedRadarUI::SlideIndicator(float y) {
    if (!radarIndicator) return;
    const Ref<ui::RectTransform> rect = radarIndicator;
    // A slide still running would go on writing the height against the new one. As the getter
    // reads the present height, a reversed slide sets out from where the indicator is.
    Tween::KillAll(rect);
    Tween::To(
        rect, [rect] { return rect->AnchoredPosition().y; },
        [rect](float at) {
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, at});
        },
        y, kSlide);
}

void SpeedRadarUI::ShowRadarSlow(Triggers::SpeedRadarTrigger& speedRadar) {
    current_Radar = &speedRadar;
    // Kept apart from current_Radar, which can turn null while the indicator is still up; Update
    // recognises that case by the two disagreeing.
    indicatorUp_ = true;
    SlideIndicator(kIndicatorShown);
}

void SpeedRadarUI::OnExitTrigger() {
    current_Radar = nullptr;
    indicatorUp_ = false;
    SlideIndicator(kIndicatorHidden);
    if (speedRadarInfoPanel) speedRadarInfoPanel->Close();
}

void SpeedRadarUI::ShowSpeedRadarInfo() {
    if (current_Radar && speedRadarInfoPanel) speedRadarInfoPanel->ShowSpeedRadarPanel(*current_Radar);
}

void SpeedRadarUI::ShowOnRadarTrigger(int current_v_speed, const Triggers::SpeedRadarTrigger& speedRadar) {
    // Judged before the trigger stores the new record.
    Photograph(current_v_speed, speedRadar.easySpeed, speedRadar.mediumSpeed, speedRadar.hardSpeed,
               speedRadar.record() < current_v_speed);
}

void SpeedRadarUI::PreviewUI() {
    // With tiers of 0 each star is earned, since 123 is not below 0, and no tier lies above 123,
    // so the next-tier page is left out.
    Photograph(123, 0, 0, 0, true);
}

void SpeedRadarUI::Photograph(int speed, int easy, int medium, int hard, bool newRecord) {
    // An earlier photo may have been cut off at any stage, so each group's alpha is set again
    // rather than assumed. The box starts unseen and the sequence fades it in.
    canvasBoxRadar->SetAlpha(0.f);
    canvasBoxRadar->SetBlocksRaycasts(false);
    canvasBoxRadar->object().SetActive(true);
    speedPanel->SetAlpha(1.f);
    speedsLevel->SetAlpha(0.f);
    toGetNextLevel->SetAlpha(0.f);
    WhiteShine->SetAlpha(0.f);

    UISFX::Play("camera_flash");
    recordText->object().SetActive(newRecord);

    Tween::KillAll(WhiteShine);
    // The flash has a sequence of its own and so runs alongside the box's fade: 0.1 s up and 0.1 s
    // down.
    Tween::Sequence(WhiteShine)
        .Append(Tween::Fade(WhiteShine, kFlashAlpha, kFlash))
        .Append(Tween::Fade(WhiteShine, 0.f, kFlash));

    // Killed before the new one is built; otherwise the old sequence would keep fading the same
    // groups, and its last callback would switch the box off in the middle of this photo.
    sequence_radar_animation.Kill();
    const Tween sequence = Tween::Sequence(this);
    sequence.Append(Tween::Fade(canvasBoxRadar, 1.f, kFade))
        .AppendInterval(kPageHold)
        .Append(Tween::Fade(speedPanel, 0.f, kFade))
        .Append(Tween::Fade(speedsLevel, 1.f, kFade));

    // Listed from the lowest tier to the highest: the search for the next tier below takes the
    // first match.
    const std::array<std::pair<Ref<ui::Image>, int>, 3> tiers{{{i_easy, easy}, {i_medium, medium}, {i_hard, hard}}};
    for (std::size_t tier = 0; tier < tiers.size(); ++tier) {
        const auto& [star, tierSpeed] = tiers[tier];
        star->transform().SetLocalScale(Vec3(0.f));
        if (speed < tierSpeed) continue;
        const Coin coin = kCoins[tier];
        // The sound hangs on the start of the star's growth, because this loop runs at once while
        // the star appears seconds later. An unearned star adds no wait.
        sequence.AppendInterval(kStarWait).Append(Tween::Scale(star->transform(), 1.f, kStarGrow).OnStart([coin] {
            UISFX::Play("wincoin", coin.pitch, coin.volume);
        }));
    }

    // Strictly above, as a speed equal to a tier has already earned its star. With tiers 80, 100
    // and 120, a speed of 100 gives two stars and 120 as the next target.
    const auto next =
        std::find_if(tiers.begin(), tiers.end(), [speed](const auto& tier) { return tier.second > speed; });
    if (next != tiers.end() && next->second != 0) {
        if (const auto& gradient = next->first->GetGradient()) toGetNextLevelImage->SetGradient(*gradient);
        toGetNextLevelImage->object().SetActive(false);
        toGetNextLevelImage->object().SetActive(true);
        toGetNextLevel_Speed->SetText(fmt::format("{}<size=25>Km/h</size>", next->second));
        sequence.AppendInterval(kPageHold)
            .Append(Tween::Fade(speedsLevel, 0.f, kFade))
            .Append(Tween::Fade(toGetNextLevel, 1.f, kFade));
    }
    // Holds whichever page came last. With one star and a next tier the whole photo takes 2.6 +
    // 0.4 + 2.4 + 2.2 = 7.6 s.
    sequence.AppendInterval(kPageHold)
        .Append(Tween::Fade(canvasBoxRadar, 0.f, kFade))
        .AppendCallback([box = canvasBoxRadar] { box->object().SetActive(false); });
    sequence_radar_animation = sequence;

    currentSpeed->SetText(fmt::format("{} <color=#D5E7FF><size=30>Km/h</size></color>", speed));
}

}  // namespace KorvelStudios
