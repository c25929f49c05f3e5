/*
 * Shows the timed reward's countdown, its claim button and, where the player may pick, a list of
 * rewards. A click either claims at once or opens the list, whose rows make the claim themselves.
 * The panels reach the reward and each other through their manager, and canClaim on the reward
 * decides whether a claim goes ahead.
 */
#include "progression/daily/TimedRewardsUI.h"

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "shell/ui/UIButton.h"

using namespace engine;

namespace KorvelStudios {

void TimedRewardUI::Fill() {
    textName->SetText(reward.name);
    // A quantity below 1 leaves the text blank, so the row shows just the name and picture.
    textQuantity->SetText(reward.quantity >= 1 ? fmt::format("{}", reward.quantity) : "");
    imageReward->SetSprite(reward.sprite);
}

void PanelTimedRewards::OnCreate() {
    SetClaimable(false);
}

void PanelTimedRewards::SetClaimable(bool can) {
    if (const auto button = buttonClaim ? buttonClaim->Get<UIButton>() : Ref<UIButton>()) button->SetInteractable(can);
}

void PanelTimedRewards::OnCanClaim(bool can) {
    // Either answer opens the panel, as the countdown is shown there as well as the ready text.
    Open();
    SetClaimable(can);
    if (!can) return;
    textInfo->SetText("Reward Ready!");
    if (!buttonClaim->ActiveSelf()) buttonClaim->SetActive(true);
}

void PanelTimedRewards::OnTickTime() {
    if (!manager || !manager->timedRewards) return;
    // Leaves the ready text in place while a claim is waiting.
    if (!manager->timedRewards->canClaim) textInfo->SetText(manager->timedRewards->GetFormattedTime());
}

void PanelTimedRewards::OnClickClaim() {
    if (!manager || !manager->timedRewards) return;
    TimedRewards& timed = *manager->timedRewards;
    // Not before it can be claimed, and once only: the button goes dull at once.
    if (!timed.canClaim) return;
    SetClaimable(false);
    const Ref<PanelAvailableRewards> choice = manager->panelAvailableRewards;
    // The list is worth showing only with two or more rewards, no random draw and a panel to show
    // them in; in the other cases -1 leaves the pick to the component.
    if (timed.rewards.size() < 2 || timed.isRewardRandom || !choice) {
        timed.ClaimReward(-1);
        return;
    }
    choice->Build();
    choice->Open();
}

void PanelAvailableRewards::Build() {
    if (!manager || !manager->timedRewards || !timedRewardUITemplate) return;
    const std::vector<Reward>& rewards = manager->timedRewards->rewards;
    if (rewards.size() < 2) return;
    SceneObject& templ = timedRewardUITemplate->object();
    templ.SetActive(false);
    // Without a scroll view the rows go beside the template, under its parent.
    Transform& content =
        scrollRect && scrollRect->content ? scrollRect->content->transform() : *templ.transform().Parent();
    // Clears the rows of an earlier build but spares the template, which the loop below still
    // clones.
    for (int i = 0; i < content.ChildCount(); ++i)
        if (&content.Child(i).object() != &templ) Destroy(content.Child(i).object());
    rewardsUI.clear();
    for (int index = 0; index < int(rewards.size()); ++index) {
        SceneObject& copy = Clone(templ, Ref<Transform>(content));
        const Ref<TimedRewardUI> row = copy.Get<TimedRewardUI>();
        row->index = index;
        row->reward = rewards[std::size_t(index)];
        row->Fill();
        // The template is inactive, and so are its copies until they have been filled.
        copy.SetActive(true);
        // The index is captured by value, so each row claims its own reward after the loop has
        // moved on.
        row->button->onClick.Connect(row, [this, index] {
            const Ref<TimedRewards> timed = manager->timedRewards;
            Close();
            // Shown only for a claim that was made: the clock may have been reset while the choice was open.
            if (!timed->canClaim) return;
            timed->ClaimReward(index);
            if (manager->panel_OnRewardedPopup) manager->panel_OnRewardedPopup->ShowReward(timed->GetReward(index));
        });
        rewardsUI.push_back(row);
    }
}

void PanelAvailableRewards::OnClickClose() {
    Close();
    // Closing the list claims nothing, so the button dulled by OnClickClaim is lit again if the
    // reward is still due.
    if (manager && manager->panelTimedRewards && manager->timedRewards)
        manager->panelTimedRewards->SetClaimable(manager->timedRewards->canClaim);
}

void PanelRewardTimedReward::ShowReward(const Reward& reward) {
    PanelReward::ShowReward(reward);
    if (textName) textName->SetText(reward.name);
}

void TimedRewardsUIManager::InitializePanels() {
    if (panelTimedRewards) panelTimedRewards->Close();
    if (panel_OnRewardedPopup) panel_OnRewardedPopup->Close();
    if (panelAvailableRewards) panelAvailableRewards->Close();
}

void TimedRewardsUIManager::OnInitialize() {
    if (!panelTimedRewards) return;
    // Set before the panel opens, because its tick and click handlers do nothing without a
    // manager.
    panelTimedRewards->manager = this;
    panelTimedRewards->Open();
}

}  // namespace KorvelStudios
