/*
 * Builds a developers' scene for trying out the timed reward and the daily missions, with critters
 * to tap and a clock that can be moved forward. BuildRewardsDemo creates the reward components and
 * reads their settings from one data file, then builds the panels, each on a canvas of its own,
 * and connects them through managers and events. A claim travels from a reward component through
 * its OnClaimReward event to the sample and, where connected, to the shared popup. The panels know
 * nothing of the data file.
 */
#include <fmt/format.h>

#include "content/progression/ProgressionWidgets.h"
#include "content/shell/ShellScenes.h"
#include "engine/core/Scene.h"
#include "engine/data/DataFile.h"
#include "engine/ui/Burst.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "progression/daily/DailyMissionsUI.h"
#include "progression/daily/RewardsDemo.h"
#include "progression/daily/TimedRewardsUI.h"
#include "shell/flow/GameScene.h"
#include "shell/ui/UIButton.h"

using namespace engine;
using namespace KorvelStudios;

namespace content {
namespace {

constexpr const char* kRewardsDemoScene = "RewardsDemo";
constexpr float kPanelWidth = 400.f;
constexpr Color kGold = Color::Hex(0xFFC94A);

/// The panels draw over the scene's own canvas, the choice over them and the popup over everything.
enum Order { kPanels = 1, kChoice = 2, kPopup = 3 };

// Lets a caller unpack the panel and its frame in one line. The panel is held by reference, so it
// can still be changed when the pair is unpacked as const auto.
template <class P>
struct Placed {
    P& panel;
    Widget frame;
};

/// A canvas of the panel's own, and the frame the panel sits on, which fills it: a HUD's, or a modal's with its card.
template <class P>
Placed<P> AddPanel(std::string name, int order, float modalWidth = 0.f) {
    // The order decides which canvas is drawn on top. A modalWidth of zero, the default, gives a
    // HUD frame, and a positive one gives a modal whose card has that width: 480 for the choice of
    // rewards.
    const Widget canvas = Widget::Canvas(std::move(name), order);
    const Widget frame = modalWidth > 0.f ? canvas.Modal("frame", modalWidth) : canvas.Hud("frame");
    auto& panel = frame.Add<P>();
    // The panel is told which canvas it is on here, so the builders that use AddPanel need not do
    // it.
    panel.m_canvas = canvas.As<ui::Canvas>();
    return {panel, frame};
}

PanelTimedRewards& BuildTimedPanel() {
    const auto [panel, frame] = AddPanel<PanelTimedRewards>("TimedRewardsPanel", kPanels);
    // The offsets lead inwards from the corner: right by the margin, and down by it because y
    // points up.
    const Widget card = frame.Card("timed_reward").Width(kPanelWidth).Pin(kTopLeft, {kMargin, -kMargin});
    card.Label("Timed reward", Type::Heading);
    panel.textInfo = card.Label("", Type::Title).Named("info").As<ui::Text>();
    panel.buttonClaim =
        card.Button("claim", "Claim", Look::Primary, "redeem").OnClick(panel, &PanelTimedRewards::OnClickClaim);
    return panel;
}

// Builds the modal in which one of several rewards is picked. Its list gets a single hidden row as
// the template, and its manager is set later, in BuildRewardsDemo, once there is one.
PanelAvailableRewards& BuildChoice() {
    const auto [choice, screen] = AddPanel<PanelAvailableRewards>("AvailableRewardsPanel", kChoice, 480.f);
    const Widget card = screen.Child("panel");
    AddHeading(card, "redeem", Colors().accent, "Choose your reward", "Pick one; the next comes an hour later.");
    const Widget list = card.Scroll("rewards").Height(176.f);
    choice.scrollRect = list.Parent().As<ui::ScrollView>();

    const Widget row = list.Row("reward", kGap).Padding({kGap, 8.f}).Height(72.f).Plate(Colors().raised, 14.f);
    auto& cell = row.Add<TimedRewardUI>();
    const Widget coin = row.Panel("coin", kGold.WithAlpha(0.18f), kRound).Size(48.f, 48.f);
    cell.imageReward = coin.Icon("toll", 32.f).Tint(kGold).As<ui::Image>();
    cell.textName = row.Label("", Type::Strong).Named("name").Grow().As<ui::Text>();
    cell.textQuantity = row.Label("", Type::Heading).Named("quantity").Tint(Colors().positive).As<ui::Text>();
    // Makes the row itself the button, so a press anywhere on it counts and no separate button is
    // needed.
    cell.button = row.Pressable().As<UIButton>();
    choice.timedRewardUITemplate = cell;
    row.Hidden();

    card.Button("close", "Close").OnClick(choice, &PanelAvailableRewards::OnClickClose);
    screen.OnCancel(choice, &PanelAvailableRewards::OnClickClose);
    return choice;
}

// The canvas is made directly and not through AddPanel, which returns only the frame, because the
// coin burst needs the canvas as its parent.
PanelRewardTimedReward& BuildPopup() {
    const Widget canvas = Widget::Canvas("RewardPopup", kPopup);
    const Widget screen = canvas.Modal("reward_popup", 420.f);
    auto& popup = screen.Add<PanelRewardTimedReward>();
    const Widget panel = screen.Child("panel");
    const Widget stage = panel.Group("stage").Height(140.f);
    stage.Panel("glow", kGold.WithAlpha(0.2f), kRound).Size(132.f, 132.f);
    popup.imageReward = stage.Icon("toll", 84.f).Tint(kGold).As<ui::Image>();
    // As a child of the canvas the burst can cover the whole screen, on the highest of the three
    // orders.
    popup.burst = AddCoinBurst(canvas);
    panel.Label("Reward claimed!", Type::Title).Align(kCenter);
    const Widget amount = panel.Row("amount", 10.f).Align(kCenter);
    popup.textReward = amount.Label("", Type::Display).Named("quantity").Tint(Colors().positive).As<ui::Text>();
    popup.textName = amount.Label("", Type::Heading).Named("name").As<ui::Text>();
    panel.Button("ok", "OK", Look::Primary, "check").OnClick(popup, &PanelRewardTimedReward::Close);
    screen.OnCancel(popup, &PanelRewardTimedReward::Close);
    return popup;
}

// The card is pinned to the same corner as the timed reward's, 220 further down. That distance is
// fixed, so if the card above grows taller this number has to grow too.
PanelDailyMissions& BuildMissionsPanel() {
    const auto [panel, frame] = AddPanel<PanelDailyMissions>("DailyMissionsPanel", kPanels);
    // Below the timed reward's card.
    const Widget card = frame.Card("daily_missions").Width(kPanelWidth).Pin(kTopLeft, {kMargin, -kMargin - 220.f});
    // The card's own image is the background that the two colours below are for. It starts out in
    // the normal one.
    panel.imageBackground = card.As<ui::Image>();
    panel.colorNormal = Colors().card;
    panel.colorMissionComplete = Colors().positive.WithAlpha(0.35f);
    panel.textHeader = card.Label("", Type::Heading).Named("header").As<ui::Text>();
    panel.textMissionDescription = card.Label("", Type::Body).Named("description").As<ui::Text>();
    const Widget reward = card.Row("reward");
    panel.imageReward = reward.Icon("toll", 32.f).Tint(kGold).As<ui::Image>();
    panel.textRewardQuantity = reward.Label("", Type::Strong).Named("quantity").As<ui::Text>();
    panel.buttonClaim = card.Button("claim", "Claim mission", Look::Positive, "check")
                            .OnClick(panel, &PanelDailyMissions::OnClickClaim);
    return panel;
}

// The clock needs no link to the reward components, and nothing here keeps hold of it, so it can
// be built at any point. It is pinned to the bottom left, below the other two cards.
void BuildClock() {
    const auto [clock, frame] = AddPanel<PanelDebug>("ClockPanel", kPanels);
    const Widget card = frame.Card("clock").Width(kPanelWidth).Pin(kBottomLeft, {kMargin, kMargin});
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
    // The behaviour moves the template's root, which the spawner places and the tap destroys.
    return {"Critter", [](SceneObject& root) {
                auto& behaviour = root.Add<CritterBehavior>();
                // The root and its button are both 72 across. The spawner's edge uses half of
                // that, 36, so the numbers have to change together.
                const Widget critter = Widget(root).Size(72.f, 72.f);
                critter.HudButton("critter", "pest_control", 72.f).OnClick(behaviour, &CritterBehavior::Tapped);
            }};
}

void BuildRewardsDemo() {
    AddPersistentServices();
    // One file serves both features, under separate keys. CheckRewardsDemo reads the same two.
    const DataNode file = DataFile::Load("progression/rewards_demo.json");
    const Widget root = Widget::Canvas("RewardsDemo");
    root.Panel("backdrop", Colors().page).Fill();

    SceneObject& services = SceneObject::Create("Rewards");
    auto& timed = services.Add<TimedRewards>();
    // Has to come before timed.rewards is used: the sample takes the list just below, and the
    // choice of how to show a claim depends on its size.
    timed.ReadSettings(file["timedReward"]);
    auto& missions = services.Add<DailyMissions>();
    missions.ReadSettings(file["missions"]);
    auto& sample = services.Add<IntegrationSample>();
    sample.rewardList = timed.rewards;
    // The sample listens to both sources of rewards, so one handler receives timed and mission
    // claims alike.
    timed.OnClaimReward.Connect(&sample, &IntegrationSample::OnClaimReward);
    missions.OnClaimReward.Connect(&sample, &IntegrationSample::OnClaimReward);

    // Right of the panels and below the way back, clear of a phone's notch like them.
    const Widget field = root.Hud("play").Group("field").Fill({kMargin + kPanelWidth, kTopBarHeight, 0.f, 0.f});
    auto& spawner = field.Add<CritterSpawner>();
    spawner.critters = {Critter()};
    spawner.edge = 36.f + kMargin;  // a critter's radius and a margin
    // Makes a trigger component for each mission on the same object and gives all three to the
    // spawner. The ids are written here while the missions come from the data file, so the two
    // have to agree.
    for (const char* mission : {"tap5", "tap15", "tap30"}) {
        auto& trigger = field.Add<MissionTrigger>();
        trigger.missionId = mission;
        spawner.missionTriggers.push_back(trigger);
    }
    // This trigger is not in the spawner's list, so it has to make progress without the critters.
    field.Add<PlayTimeTrigger>().missionId = "play2";

    // A separate layer for the way back, so the button's place does not depend on the play field's
    // insets.
    const Widget safe = root.Menu("content");
    safe.Button("menu", "Back to menu", Look::Secondary, "arrow_back").Pin(kTopRight, {-kMargin, -kMargin}).OnClick([] {
        GameScene::LoadGameScene(GameScene::mainMenuGameScene);
    });

    // Built before both managers, since each of them is given this one popup.
    PanelRewardTimedReward& popup = BuildPopup();

    PanelTimedRewards& timedPanel = BuildTimedPanel();
    PanelAvailableRewards& choice = BuildChoice();
    // Connects the timed reward to its panels. The condition at the end avoids a second popup:
    // with three rewards and no random choice the popup is not connected here, as the pick shows
    // it, but with a single reward, or a random one, it is.
    auto& timedUI = services.Add<TimedRewardsUIManager>();
    timedUI.timedRewards = timed;
    timedUI.panelTimedRewards = timedPanel;
    timedUI.panelAvailableRewards = choice;
    timedUI.panel_OnRewardedPopup = popup;
    // The manager and the choice refer to each other, so this half of the link has to wait until
    // the manager exists.
    choice.manager = timedUI;
    timed.OnInitialize.Connect(&timedUI, &TimedRewardsUIManager::OnInitialize);
    timed.OnCanClaim.Connect(&timedPanel, &PanelTimedRewards::OnCanClaim);
    // The event carries a time and a float that the panel's method does not take, so the lambda
    // drops them.
    timed.OnTickTime.Connect(&timedPanel, [&timedPanel](DateTime, float) { timedPanel.OnTickTime(); });
    // A pick from the choice shows its own popup; a reward that the component chooses shows it here.
    if (timed.rewards.size() < 2 || timed.isRewardRandom)
        timed.OnClaimReward.Connect(&popup, [&popup](const Reward& reward) { popup.ShowReward(reward); });

    PanelDailyMissions& missionsPanel = BuildMissionsPanel();
    // The missions follow the same pattern as the timed reward, but their panel is connected to
    // the claim as well as to each completed step, and the popup is connected without a condition
    // because there is no choice to show it instead.
    auto& missionsUI = services.Add<DailyMissionsUIManager>();
    missionsUI.dailyMissions = missions;
    missionsUI.panelDailyMissions = missionsPanel;
    missionsUI.panel_OnRewardedPopup = popup;
    missions.OnInitialize.Connect(&missionsUI, &DailyMissionsUIManager::OnInitialize);
    missions.OnCompleteMissionStep.Connect(&missionsPanel, &PanelDailyMissions::OnCompleteMissionStep);
    missions.OnClaimReward.Connect(&missionsPanel, &PanelDailyMissions::OnClaimReward);
    // What a mission paid shows in the same popup as the timed reward.
    missions.OnClaimReward.Connect(&popup, [&popup](const Reward& reward) { popup.ShowReward(reward); });

    BuildClock();
}

}  // namespace

// Only the name and the function are registered; the scene's objects are created when
// BuildRewardsDemo is run.
void RegisterRewardsDemo() {
    Scenes::Register(kRewardsDemoScene, BuildRewardsDemo);
}

// Reads both groups of settings without creating a scene or a component, so the demo's data can be
// checked along with the rest in CheckProgressionData.
void CheckRewardsDemo() {
    const DataNode file = DataFile::Load("progression/rewards_demo.json");
    (void)TimedRewardSettings::Read(file["timedReward"]);
    (void)DailyMissionsSettings::Read(file["missions"]);
}

}  // namespace content
