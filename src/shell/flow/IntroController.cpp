/*
 * Times the end of the splash: after 7 s the overlay appears, and 0.1 s later the main menu starts
 * to load behind it. The object outlives that load until GameUI::OnCreate calls Close, which waits
 * 1 s, fades for 0.3 s and then destroys it.
 */
#include "shell/flow/IntroController.h"

#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "engine/ui/Canvas.h"
#include "shell/flow/GameScene.h"

using namespace engine;

namespace KorvelStudios {

void IntroController::OnCreate() {
    if (!Instance) Instance = this;
    Scenes::MakePersistent(object());
    cg_ = object().GetInChildren<ui::CanvasGroup>();
    cg_->SetShown(false);
}

void IntroController::Start() {
    Tween::Sequence(this)
        .AppendInterval(kSplashSeconds)
        .AppendCallback([this] { cg_->SetShown(true); })
        .AppendInterval(0.1f)
        .AppendCallback([] { Scenes::Load(GameScene::mainMenuGameScene); });
}

void IntroController::Close() {
    if (!Instance) return;
    Tween::Fade(Instance->cg_, 0.f, 0.3f).SetDelay(1.f).OnComplete([] {
        Instance->cg_->SetBlocksRaycasts(false);
        Destroy(Instance->object(), 0.2f);
    });
}

}  // namespace KorvelStudios
