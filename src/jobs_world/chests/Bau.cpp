/*
 * Pays for a chest once and remembers it in the player's profile, under the scene and the chest's
 * id. Start reads that record to hide chests found earlier; the trigger writes it, saves, and then
 * shows the message and effects. Two chests with the same id in one scene would share a record.
 */
#include "jobs_world/chests/Bau.h"

#include <fmt/format.h>

#include "engine/core/Assets.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "engine/input/Vibration.h"
#include "engine/ui/Text.h"
#include "shell/flow/GameScene.h"
#include "shell/menu/GameUI.h"
#include "shell/menu/GameplayUI.h"
#include "shell/profile/GameData.h"
#include "shell/profile/GameMain.h"

using namespace engine;

namespace KorvelStudios {

Json Bau::Collected() {
    const Json world = GameData::player["world"];
    const Json baus = world[GameScene::currentScene]["baus"];
    return baus.IsObject() ? baus : Json::Object();
}

void Bau::Start() {
    if (!Collected().Has(uniqueId)) return;
    hasPicked = true;
    if (bauMesh) bauMesh->SetActive(false);
}

void Bau::OnEnterTrigger(DetectTrigger&) {
    if (hasPicked) return;
    // Only this key of the scene's object is ours: the radars keep theirs beside it.
    Json scene = GameData::player["world"].AsObject()[GameScene::currentScene].AsObject();
    scene["baus"].AsObject().Set(uniqueId, 1);
    // Set in memory as well, so entering the trigger again pays nothing. The record and the money
    // are both in place before the save.
    hasPicked = true;
    GameMain::AddPlayerMoney(kReward);
    GameMain::Save();
    // Comes after the record is written, so the count includes this chest.
    ShowMessage();

    const Transform& at = bauMesh ? bauMesh->transform() : transform();
    if (const auto effect = Assets::Find<Template>(kEffect))
        Destroy(effect->Instantiate(at.Position(), at.Rotation()), kEffectSeconds);
    Vibration::Vibrate();
    if (bauMesh) bauMesh->SetActive(false);
}

void Bau::ShowMessage() const {
    if (!GameUI::Instance || !GameUI::Instance->gameplay) return;
    const Ref<Transform> found = GameUI::Instance->gameplay->gameplayScreen->transform().Find("bau_collected");
    if (!found) return;
    const Ref<ui::Text> label = found->object().Get<ui::Text>();
    label->SetText(fmt::format("Baú Coletado!\n<size=30>{} de {}</size>{}", Collected().Count(), BauParent::bauCount,
                               fmt::format("\n<color=#0DFF00>+ ${}</color>", kReward)));
    // An earlier message may still be waiting to fade out, and its completion would hide and blank
    // the new one.
    Tween::KillAll(label);
    label->object().SetActive(true);
    label->SetAlpha(0.f);
    Tween::Fade(label, 1.f, 0.2f);
    // Fully visible from 0.2 s, fading from 3.2 s and gone at 4 s.
    Tween::Fade(label, 0.f, 0.8f).SetDelay(3.2f).OnComplete([label] {
        label->object().SetActive(false);
        label->SetText("");
    });
}

void BauParent::OnCreate() {
    // Chests on inactive objects count too, so the total in the message doesn't depend on what is
    // switched on.
    bauCount = int(object().GetAllInChildren<Bau>(Inactive::Include).size());
}

}  // namespace KorvelStudios
