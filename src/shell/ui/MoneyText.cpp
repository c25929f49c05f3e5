/*
 * Shows the player's money, either at once or as a count from the old amount to the new one with
 * the difference floating beside it. UpdateUI chooses between the two. moneyNow is the start of
 * the next count and moves on only when a count completes or UpdateNow runs. The count's tween
 * belongs to this component and the difference's tweens to transi_label, so StopCounting has to
 * kill both.
 */
#include "shell/ui/MoneyText.h"

#include "engine/core/Tween.h"
#include "engine/data/Format.h"
#include "engine/ui/Text.h"
#include "shell/profile/GameDataHandle.h"

namespace KorvelStudios {

using namespace engine;

namespace {

constexpr float kCountDelay = 1.2f, kCountSeconds = 0.8f;
constexpr float kBelow = -45.f;  ///< where the difference floats from or to
constexpr Color kGain{0.f, 1.f, 0.3f, 0.f}, kLoss{1.f, 0.2f, 0.f, 0.f};

Tween Slide(const Ref<ui::Text>& text, Vec2 from, float toY) {
    text->rect().SetAnchoredPosition(from);
    return Tween::Value(text, from.y, toY, 0.5f, [text, from](float y) {
        text->rect().SetAnchoredPosition({from.x, y});
    });
}

}  // namespace

void MoneyText::Initialize() {
    if (std::exchange(initialized, true)) return;
    label = transform().Find("money_text")->object().Get<ui::Text>();
    transi_label = transform().Find("dif_text")->object().Get<ui::Text>();
}

void MoneyText::OnEnable() {
    if (initialized) UpdateNow();
}

void MoneyText::UpdateUI(bool animate) {
    // Before the first initialisation no amount has been shown that a count could start from.
    animate&& initialized ? UpdateAnimated() : UpdateNow();
}

void MoneyText::UpdateNow() {
    Initialize();
    StopCounting();
    transi_label->SetAlpha(0.f);
    animating = false;
    moneyNow = CheckedMoney = GameDataHandle::Money();
    Show(moneyNow);
}

void MoneyText::UpdateAnimated() {
    Initialize();
    const int money = GameDataHandle::Money();
    if (money == moneyNow) {
        // The money is back at the starting amount during a count, so the count towards the
        // outdated target is cut short.
        if (animating) UpdateNow();
        return;
    }
    StopCounting();
    // A change in mid-count starts over from moneyNow: with 1000 going to 1500 and then 1200
    // arriving, it counts from 1000 to 1200 and shows "+ 200".
    Count(moneyNow, money);
    FloatDifference(moneyNow, money);
    animating = true;
}

void MoneyText::StopCounting() {
    Tween::KillAll(this);
    Tween::KillAll(transi_label);
}

void MoneyText::Count(int from, int to) {
    // The difference is taken in double, so that two distant int amounts cannot overflow and large
    // ones keep their last digits.
    const auto step = [=, this](float t) { Show(int(from + double(Clamp01(t)) * (double(to) - from))); };
    Tween::Value(this, 0.f, 1.f, kCountSeconds, step).SetDelay(kCountDelay).OnComplete([=, this] {
        animating = false;
        moneyNow = to;
    });
}

void MoneyText::FloatDifference(int from, int to) {
    const bool gain = from < to;
    // A loss needs no sign added, as the negative number brings its own.
    transi_label->SetText((gain ? "+ " : "") + FormatNumber(double(to) - from, "N0"));
    // Both colours have alpha 0, ready for the fade-in. Setting one during an animation would
    // blank a difference that is already visible.
    if (!animating) transi_label->SetColor(gain ? kGain : kLoss);
    Tween::Sequence(transi_label)
        .Append(Tween::Fade(transi_label, 1.f, gain ? 0.4f : 0.8f))
        .AppendInterval(gain ? 0.6f : 0.8f)
        .Append(Tween::Fade(transi_label, 0.f, 0.5f));
    if (gain) {
        // The delay of 1 s equals the fade-in plus the pause (0.4 + 0.6), so a gain rises while it
        // fades out. A loss drops away from the label at once.
        Slide(transi_label, {transi_label->rect().AnchoredPosition().x, kBelow}, 0.f).SetDelay(1.f);
    } else {
        Slide(transi_label, label->rect().AnchoredPosition(), kBelow);
    }
}

void MoneyText::Show(int amount) {
    label->SetText("$ " + FormatNumber(amount, "N0"));
}

}  // namespace KorvelStudios
