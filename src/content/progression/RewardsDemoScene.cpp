#include <fmt/format.h>

#include "content/progression/ProgressionWidgets.h"
#include "content/shell/ShellScenes.h"
#include "engine/core/Scene.h"
#include "engine/data/DataFile.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/daily/RewardsDemo.h"
#include "shell/flow/GameScene.h"

using namespace engine;
using namespace KorvelStudios;

namespace content {
namespace {

constexpr const char* kRewardsDemoScene = "RewardsDemo";

/// What was won, over the scene.
struct DemoPopup {
    Ref<SceneObject> screen;
    Ref<ui::Image> icon;
    Ref<ui::Text> quantity;

    void Show(const Reward& reward) const {
        icon->SetSprite(reward.sprite);
        quantity->SetText(fmt::format("{} {}", reward.quantity, reward.name));
        screen->SetActive(true);
    }
};

DemoPopup BuildPopup(Widget root) {
    const Widget screen = root.Modal("reward_popup", 420.f);
    const Widget panel = screen.Child("panel");
    panel.Label("Reward claimed!", Type::Title).Align(kCenter);
    const Ref<ui::Image> icon = panel.Icon("toll", 72.f).Tint(Color::Hex(0xFFC94A)).As<ui::Image>();
    const Ref<ui::Text> quantity = panel.Label("", Type::Heading).Named("quantity").Align(kCenter).As<ui::Text>();
    panel.Button("ok", "OK", Look::Primary).OnClick([object = Ref(screen.object())] { object->SetActive(false); });
    screen.Hidden();
    return {screen.object(), icon, quantity};
}

void BuildTimed(Widget column, TimedRewards& timed, const DemoPopup& popup, Widget root) {
    const Widget card = column.Card("timed_reward");
    card.Label("Timed reward", Type::Heading);
    auto& panel = card.Add<PanelTimedRewards>();
    panel.timedRewards = timed;
    panel.textInfo = card.Label("", Type::Title).Named("info").As<ui::Text>();
    panel.buttonClaim =
        card.Button("claim", "Claim", Look::Primary, "redeem").OnClick(panel, &PanelTimedRewards::OnClickClaim);

    // Two rewards and no random pick: the player chooses.
    const Widget choice = root.Modal("choice", 480.f);
    const Widget list = choice.Child("panel");
    list.Label("Choose your reward", Type::Title);
    for (int i = 0; i < int(timed.rewards.size()); ++i) {
        const Reward& reward = timed.rewards[std::size_t(i)];
        list.Button(fmt::format("reward{}", i), fmt::format("{} {}", reward.quantity, reward.name), Look::Secondary,
                    reward.sprite)
            .OnClick([choice = Ref(choice.object()), timed = Ref(timed), i, popup] {
                choice->SetActive(false);
                timed->ClaimReward(i);
            });
    }
    list.Button("close", "Close").OnClick([choice = Ref(choice.object()), panel = Ref(panel)] {
        choice->SetActive(false);
        panel->SetClaimable(true);
    });
    choice.Hidden();
    panel.openChoice = [choice = Ref(choice.object())] { choice->SetActive(true); };

    timed.OnCanClaim.Connect(panel, [&panel](bool can) { panel.OnCanClaim(can); });
    timed.OnTickTime.Connect(panel, [&panel](DateTime, float) { panel.OnTickTime(); });
    timed.OnClaimReward.Connect(panel, [popup](const Reward& reward) { popup.Show(reward); });
}

PanelDailyMissions& BuildMissions(Widget column, DailyMissions& missions) {
    const Widget card = column.Card("daily_missions");
    auto& panel = card.Add<PanelDailyMissions>();
    panel.dailyMissions = missions;
    panel.imageBackground = card.As<ui::Image>();
    panel.colorNormal = Colors().card;
    panel.colorMissionComplete = Colors().positive.WithAlpha(0.35f);
    panel.textHeader = card.Label("", Type::Heading).Named("header").As<ui::Text>();
    panel.textMissionDescription = card.Label("", Type::Body).Named("description").As<ui::Text>();
    const Widget reward = card.Row("reward");
    panel.imageReward = reward.Icon("toll", 32.f).Tint(Color::Hex(0xFFC94A)).As<ui::Image>();
    panel.textRewardQuantity = reward.Label("", Type::Strong).Named("quantity").As<ui::Text>();
    panel.buttonClaim = card.Button("claim", "Claim mission", Look::Positive, "check")
                            .OnClick(panel, &PanelDailyMissions::OnClickClaim);
    const auto refill = [&panel] { panel.Fill(); };
    missions.OnInitialize.Connect(panel, refill);
    missions.OnCompleteMissionStep.Connect(panel, [&panel](const MissionProgress&, double) { panel.Fill(); });
    missions.OnClaimReward.Connect(panel, [&panel](const Reward&) { panel.Fill(); });
    return panel;
}

void BuildClock(Widget column) {
    const Widget card = column.Card("clock");
    auto& clock = card.Add<PanelDebug>();
    card.Label("Network clock", Type::Heading);
    clock.textTime = card.Label("", Type::Strong).Named("time").As<ui::Text>();
    const Widget buttons = card.Row("buttons", 8.f);
    buttons.Button("day", "+1 day").Grow().OnClick(clock, &PanelDebug::OnClickDebugAdvanceDay);
    buttons.Button("hour", "+1 hour").Grow().OnClick(clock, &PanelDebug::OnClickDebugAdvanceHour);
    const Widget more = card.Row("more", 8.f);
    more.Button("reset", "Reset").Grow().OnClick(clock, &PanelDebug::OnClickDebugReset);
    more.Button("reload", "Reload").Grow().OnClick(clock, &PanelDebug::OnClickDebugReload);
}

Template Critter() {
    return {"Critter", [](SceneObject& root) {
                const Widget critter = Widget(root).HudButton("critter", "pest_control", 72.f);
                auto& behaviour = critter.Add<CritterBehavior>();
                critter.OnClick(behaviour, &CritterBehavior::Tapped);
            }};
}

void BuildRewardsDemo() {
    AddPersistentServices();
    const DataNode file = DataFile::Load("progression/rewards_demo.json");
    const Widget root = Widget::Canvas("RewardsDemo");
    root.Panel("backdrop", Colors().page).Fill();

    SceneObject& services = SceneObject::Create("Rewards");
    auto& timed = services.Add<TimedRewards>();
    timed.ReadSettings(file["timedReward"]);
    auto& missions = services.Add<DailyMissions>();
    missions.ReadSettings(file["missions"]);
    auto& sample = services.Add<IntegrationSample>();
    sample.rewardList = timed.rewards;
    timed.OnClaimReward.Connect(&sample, &IntegrationSample::OnClaimReward);
    missions.OnClaimReward.Connect(&sample, &IntegrationSample::OnClaimReward);

    const Widget field = root.Group("field").Fill();
    auto& spawner = field.Add<CritterSpawner>();
    spawner.critters = {Critter()};
    spawner.areaMin = {-140.f, -260.f};
    spawner.areaMax = {560.f, 260.f};
    for (const char* mission : {"tap5", "tap15", "tap30"}) {
        auto& trigger = field.Add<MissionTrigger>();
        trigger.missionId = mission;
        spawner.missionTriggers.push_back(trigger);
    }
    field.Add<PlayTimeTrigger>().missionId = "play2";

    const Widget safe = root.Menu("content");
    const Widget column = safe.Column("panels").Width(400.f).Pin(kMiddleLeft, {kMargin, 0.f});
    const DemoPopup popup = BuildPopup(root);
    BuildTimed(column, timed, popup, root);
    BuildMissions(column, missions);
    BuildClock(column);
    safe.Button("menu", "Back to menu", Look::Secondary, "arrow_back").Pin(kTopRight, {-kMargin, -kMargin}).OnClick([] {
        GameScene::LoadGameScene(GameScene::mainMenuGameScene);
    });
}

}  // namespace

void RegisterRewardsDemo() {
    Scenes::Register(kRewardsDemoScene, BuildRewardsDemo);
}

}  // namespace content
