/*
 * Explains each part of the job loop when the player first meets it. Tick repeats Pass, which
 * looks at the open screens and the running jobs and starts the matching routines; these show a
 * message only while the overlay is closed. An accepted tap closes the overlay, raises the
 * counters that choose the next message and saves them. Once the counters have all reached their
 * ends, the component switches itself off.
 */
#include "jobs_world/tutorials/GameJobTutorial.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "jobs_world/delivery/DeliveryJobManager.h"
#include "jobs_world/delivery/DeliveryJobUIList.h"
#include "jobs_world/delivery/DeliveryJobUIManager.h"
#include "jobs_world/delivery/DeliveryJobUIPreview.h"
#include "jobs_world/jobs/JobsManager.h"
#include "jobs_world/jobs/JobsUI.h"
#include "jobs_world/map/GameMap.h"
#include "jobs_world/map/MapCamera.h"
#include "jobs_world/map/MinimapUI.h"
#include "jobs_world/tablet/GameplayTabletApps.h"
#include "jobs_world/taxi/TaxiJobManager.h"
#include "jobs_world/taxi/TaxiJobUIGameplay.h"
#include "jobs_world/taxi/TaxiJobUIList.h"
#include "jobs_world/taxi/TaxiJobUIManager.h"
#include "jobs_world/taxi/TaxiJobUIRoutePreview.h"
#include "jobs_world/tutorials/FirstPersonCharacterTutorial.h"
#include "jobs_world/tutorials/TutorialSave.h"
#include "places/checkpoints/CheckpointJob.h"
#include "player_vehicles/player_car/PlayerCarManager.h"
#include "shell/flow/SequenceEvent.h"
#include "shell/menu/GameUI.h"

using namespace engine;
using KorvelStudios::Game::Map::MinimapUI;
using ui::RectTransform;

namespace KorvelStudios {
namespace {

using DeliveryPart = GameJobTutorial::DeliveryTutorial::TutorialState;
using TaxiPart = GameJobTutorial::TaxiTutorial::TutorialState;

// Real seconds
constexpr float kStartDelay = 1.f, kSubscribeDelay = 0.1f, kBetweenPasses = 0.2f;
// Overlay units: the collect point's and the pick-up's circles shrink as the map shows more.
constexpr float kCollectCircle = 120.f, kCollectShrink = 45.f, kPickUpCircle = 110.f, kPickUpShrink = 35.f;
constexpr float kClosestRange = 300.f, kAddedRange = 2200.f;

// Needs a live TutorialUI. Pass tests for one before it starts an explaining routine.
TutorialUI& Overlay() {
    return *TutorialUI::instance;
}

bool OverlayClosed() {
    return !TutorialUI::instance->isOpen;
}

void Show(std::string_view text) {
    Overlay().Open();
    Overlay().SetMessage(text);
}

// The text is shown even when the target is missing or hidden; only the mark around it is then
// left out.
void ShowOver(const Ref<RectTransform>& target, std::string_view text, bool square = true) {
    Show(text);
    if (!target || !target->object().ActiveInHierarchy()) return;
    square ? Overlay().SquareOver(*target) : Overlay().SetHighlight(*target);
}

// Both managers are held together, whichever job is being explained. OnTap lets them go, so a hold
// lasts until the player taps.
void HoldOffers(bool hold) {
    DeliveryJobManager::canRemoveJob = TaxiJobManager::canRemoveJob = !hold;
}

Ref<RectTransform> Minimap() {
    return MinimapUI::instance ? Ref(RectTransform::Of(MinimapUI::instance->object())) : nullptr;
}

/// Where a point of the world shows on the preview's picture of the map, on the screen.
std::optional<Vec2> OnMapPicture(const Transform& mapParent, Vec3 world) {
    const Ref<Game::Map::MapCamera> map = Game::Map::GameMap::MapCamera();
    const Ref<RectTransform> picture = TutorialUI::FindNamed(mapParent, "map");
    if (!map || !map->m_camera || !picture) return std::nullopt;
    // The viewport point is a fraction of the camera's view and is scaled to the picture. For
    // example, (0.25, 0.5) on a picture with its minimum at (100, 200) and a size of (400, 300)
    // gives (200, 350).
    const Vec3 viewport = map->m_camera->WorldToViewportPoint(world);
    const Rect screen = picture->ScreenRect();
    return screen.Min() + Vec2(viewport.x, viewport.y) * screen.Size();
}

// How far the map is zoomed out, from 0 at an orthographic size of 300 to 1 at 2500. A size of
// 1400 gives 1100 / 2200 = 0.5, which makes the collect circle 120 - 45 * 0.5 = 97.5 units.
// Without a map camera the share is 0 and the circle keeps its full size.
float MapShare() {
    const Ref<Game::Map::MapCamera> map = Game::Map::GameMap::MapCamera();
    const float size = map && map->m_camera ? map->m_camera->orthographicSize : kClosestRange;
    return Clamp((size - kClosestRange) / kAddedRange, 0.f, 1.f);
}

/// The open list that has a row: the delivery one first.
UIList* OpenList() {
    // An open list without rows does not count, so the list explanations wait for the first offer.
    const auto has = [](UIList* list) { return list && list->isOpen && !list->items.empty(); };
    if (DeliveryJobUIManager::Instance && has(DeliveryJobUIManager::Instance->list.Get()))
        return DeliveryJobUIManager::Instance->list.Get();
    if (TaxiJobUIManager::Instance && has(TaxiJobUIManager::Instance->list.Get()))
        return TaxiJobUIManager::Instance->list.Get();
    return nullptr;
}

/// Looked up when shown, since the list is rebuilt every second.
Ref<RectTransform> FirstRow() {
    UIList* list = OpenList();
    return list && !list->items.empty() && list->items[0] ? Ref(RectTransform::Of(list->items[0]->object())) : nullptr;
}

}  // namespace

void GameJobTutorial::Start() {
    SequenceEvent::CallDelay(
        this,
        [this] {
            // This also sets isFinishedTutorial, which the next line relies on.
            LoadState();
            if (isFinishedTutorial) return SetEnabled(false);
            OnStartTutorial();
        },
        kStartDelay);
}

void GameJobTutorial::OnDisable() {
    TutorialUI::onTap.Disconnect(this);
}

void GameJobTutorial::OnStartTutorial() {
    SequenceEvent::CallDelay(
        this,
        [this] {
            Run(Tick());
            TutorialUI::onTap.Connect(this, &GameJobTutorial::OnTap);
        },
        kSubscribeDelay);
}

void GameJobTutorial::LoadState() {
    const Json stored = TutorialSave::Read(TutorialKey);
    tutorialNotification = TutorialSave::Counter(stored, "notify");
    tutorialGps = TutorialSave::Counter(stored, "gps");
    tutorialListJob = TutorialSave::Counter(stored, "list");
    deliveryTutorial.previewRoute = TutorialSave::Counter(stored["delivery"], "previewRoute");
    // The stored name differs from the field's, here and for the passenger. Save has to use the
    // same names, or the progress is lost on the next load.
    deliveryTutorial.itemColected = TutorialSave::Counter(stored["delivery"], "checkpoint");
    taxiTutorial.previewRoute = TutorialSave::Counter(stored["taxi"], "previewRoute");
    taxiTutorial.passenger = TutorialSave::Counter(stored["taxi"], "checkpoint");
    // No finished flag is stored; it is worked out from the counters each time.
    CheckIsFinished();
}

void GameJobTutorial::Save() const {
    Json stored = TutorialSave::Write(TutorialKey);
    stored.Set("notify", tutorialNotification);
    stored.Set("gps", tutorialGps);
    stored.Set("list", tutorialListJob);
    Json delivery = stored["delivery"].AsObject();
    delivery.Set("previewRoute", deliveryTutorial.previewRoute);
    delivery.Set("checkpoint", deliveryTutorial.itemColected);
    Json taxi = stored["taxi"].AsObject();
    taxi.Set("previewRoute", taxiTutorial.previewRoute);
    taxi.Set("checkpoint", taxiTutorial.passenger);
    TutorialSave::Save();
}

// Each limit lies just past the last explanation of its part: previews explain at 0, 1 and 2 and
// are done at 3. Delivery and taxi both have to be completed, so a player who takes only one kind
// of job keeps the tutorial running.
bool GameJobTutorial::CheckIsFinished() {
    isFinishedTutorial = tutorialNotification > 0 && tutorialGps > 0 && tutorialListJob >= 4 &&
                         deliveryTutorial.previewRoute > 2 && deliveryTutorial.itemColected > 1 &&
                         taxiTutorial.previewRoute > 2 && taxiTutorial.passenger > 1;
    return isFinishedTutorial;
}

// Pass uses this to choose an explanation and OnTap to choose the counter to raise, so the two
// agree on the current part. A part drops out once its counter is at its end: with previewRoute at
// 3 an open preview no longer counts. The preview is tested before a job in progress.
GameJobTutorial::DeliveryTutorial::TutorialState GameJobTutorial::DeliveryState() const {
    const Ref<DeliveryJobUIManager> screens = DeliveryJobUIManager::Instance;
    if (!JobsUI::instance || !DeliveryJobManager::Instance || !screens) return DeliveryPart::None;
    if (deliveryTutorial.previewRoute <= 2 && screens->preview->isOpen) return DeliveryPart::Preview;
    if (deliveryTutorial.itemColected < 2 && DeliveryJobManager::Instance->state == JobState::InProgress)
        return DeliveryPart::Delivery;
    return DeliveryPart::None;
}

// Follows the same order as DeliveryState: an open preview first, until its counter is 3, then a
// job in progress, until passenger is 2.
GameJobTutorial::TaxiTutorial::TutorialState GameJobTutorial::TaxiState() const {
    const Ref<TaxiJobUIManager> screens = TaxiJobUIManager::Instance;
    if (!JobsUI::instance || !TaxiJobManager::Instance() || !screens) return TaxiPart::None;
    if (taxiTutorial.previewRoute <= 2 && screens->preview->isOpen) return TaxiPart::Preview;
    if (taxiTutorial.passenger < 2 && TaxiJobManager::Instance()->state == JobState::InProgress)
        return TaxiPart::Checkpoint;
    return TaxiPart::None;
}

// The tablet and the two job overlays are let through, because they hold the screens to be
// explained. Any other covering interface puts the pass off.
bool GameJobTutorial::Blocked() const {
    if (!GameUI::IsOverlappingUI()) return false;
    return !GameplayTabletApps::IsShowing() && !DeliveryJobUIManager::IsOverlayUI() && !TaxiJobUIManager::isOverlayUI();
}

Routine GameJobTutorial::Tick() {
    while (true) {
        // A pass is awaited to its end, its own waits included, before the pause begins. Two
        // passes therefore never overlap and compete for the overlay.
        co_await Pass();
        co_await RealSeconds(kBetweenPasses);
    }
}

Routine GameJobTutorial::Pass() {
    // The job loop's first frame makes the managers, and the walking tour comes first.
    if (!PlayerCarManager::IsPlayerInVehicle() || !JobsManager::Instance || !DeliveryJobManager::Instance ||
        !FirstPersonCharacterTutorial::isFinishedTutorial || !TutorialUI::instance || Overlay().isOpen || Blocked())
        co_return;

    if (!GameUI::IsOverlappingUI()) {
        // Nothing here clears this again. Until the first pass that finds the view uncovered,
        // OnTap ignores taps, such as those on the walking tour's overlay.
        canTap = true;
        if (tutorialNotification == 0 && GameplayTabletApps::HasNewJobAvaliable) {
            ShowOver(TutorialUI::FindShown("buttons/tablet"),
                     "Você recebeu um novo trabalho!\nToque na notificação ou no botão de apps para acessar o "
                     "trabalho",
                     false);
            // Counted when shown, since OnTap does not touch this counter. It reaches the store
            // with the Save of the next accepted tap, so a notice left untapped can come again
            // after a restart.
            tutorialNotification = 1;
        }
    }
    co_await ExplainList();
    // The state is asked for again before each routine, because the waits in the one before let
    // frames pass in which a screen may open or close.
    if (DeliveryState() == DeliveryPart::Preview) co_await ExplainDeliveryPreview();
    if (DeliveryState() == DeliveryPart::Delivery) co_await ExplainDelivery();
    if (TaxiState() == TaxiPart::Preview) co_await ExplainTaxiPreview();
    if (TaxiState() == TaxiPart::Checkpoint) co_await ExplainTaxi();
}

// tutorialListJob explains the list at 0, the first row at 2 and the timer at 3. The value 1 means
// that the list message has been given and awaits its tap; taps then lead from 1 to 2, 3 and the
// end at 4.
Routine GameJobTutorial::ExplainList() {
    UIList* list = OpenList();
    if (!list) co_return;
    const bool delivery = DeliveryJobUIManager::Instance && list == DeliveryJobUIManager::Instance->list.Get();
    const auto scrollView = [list]() -> Ref<RectTransform> {
        return list->content && list->content->Parent() ? Ref(RectTransform::Of(list->content->Parent()->object()))
                                                        : nullptr;
    };
    if (tutorialListJob == 0 && OverlayClosed()) {
        co_await RealSeconds(0.25f);
        HoldOffers(true);
        ShowOver(scrollView(), delivery ? "Aqui você tem a lista dos trabalhos de delivery disponíveis"
                                        : "Aqui você tem a lista dos trabalhos de Taxi disponíveis");
        // Set here and not by the tap, because OnTap raises this counter only from 1 upwards.
        tutorialListJob = 1;
        co_await RealSeconds(0.1f);
        // The square is placed a second time, from the position the view has after the wait.
        if (const auto view = scrollView()) Overlay().SquareOver(*view);
    }
    constexpr std::string_view kPick = "Toque em algum trabalho para seleciona-lo, e ver a rota do trabalho";
    if (tutorialListJob == 2 && OverlayClosed()) {
        co_await RealSeconds(0.1f);
        HoldOffers(true);
        ShowOver(FirstRow(), kPick);
        co_await RealSeconds(0.1f);
        // The row is looked up again, since a rebuild of the list during the wait may have
        // replaced the first one.
        ShowOver(FirstRow(), kPick);
    }
    if (tutorialListJob == 3 && OverlayClosed()) {
        HoldOffers(true);
        const Ref<RectTransform> row = FirstRow();
        ShowOver(row ? TutorialUI::FindNamed(row->transform(), "timer") : nullptr,
                 "O Trabalho terá um timer\nEntão você precisa seleciona-lo antes que o tempo acabe\nCaso o Tempo "
                 "acabe o trabalho será removido da lista",
                 false);
    }
}

// To be called only when DeliveryState gives Preview, which means that the screen manager exists
// and its preview is open. At most one step is shown per call: showing it opens the overlay, and
// the later tests then fail until a tap closes it and raises previewRoute.
Routine GameJobTutorial::ExplainDeliveryPreview() {
    const DeliveryJobUIPreview& preview = *DeliveryJobUIManager::Instance->preview;
    const Transform& panel = preview.panel->transform();
    if (deliveryTutorial.previewRoute == 0 && OverlayClosed()) {
        co_await RealSeconds(0.15f);
        HoldOffers(true);
        ShowOver(TutorialUI::FindNamed(panel, "map_preview_mask"),
                 "Aqui você pode ver o mapa com o local de coleta e os locais de entrega");
    }
    if (deliveryTutorial.previewRoute == 1 && OverlayClosed()) {
        HoldOffers(true);
        Show("Este é o local onde você deverá coletar o item para ser entregue nos locais de entrega");
        const Ref<RectTransform> map = TutorialUI::FindNamed(panel, "map_preview_mask");
        // The circle needs the mask, the job and its collect point, and OnMapPicture needs the map
        // camera and the picture. If one of them is missing, the message stands without a circle.
        if (map && preview.preview_job && preview.preview_job->COLECT_Point) {
            if (const auto point = OnMapPicture(map->transform(), preview.preview_job->COLECT_Point->WorldPosition()))
                Overlay().CircleAt(*point, kCollectCircle - kCollectShrink * MapShare());
        }
    }
    if (deliveryTutorial.previewRoute == 2 && OverlayClosed()) {
        HoldOffers(true);
        const Ref<RectTransform> details = TutorialUI::FindNamed(panel, "informations");
        const bool hasTile = details && details->transform().ChildCount() > 0;
        // Only the first child of the details is marked. If there is none yet, the text appears
        // alone.
        ShowOver(hasTile ? Ref(RectTransform::Of(details->transform().Child(0).object())) : nullptr,
                 "Aqui você tem as informações da entrega");
    }
}

Routine GameJobTutorial::ExplainDelivery() {
    const Ref<DeliveryJobManager> manager = DeliveryJobManager::Instance;
    // The taxi routine shares this counter, so the GPS is explained once, with whichever kind of
    // job comes first.
    if (tutorialGps == 0 && MinimapUI::instance && OverlayClosed()) {
        co_await RealSeconds(1.f);
        tutorialGps = 1;
        ShowOver(Minimap(), "Siga a rota do gps para chegar ao destino");
    }
    if (!manager || !manager->currentJob) co_return;
    // The counter stays at 0 while the message is up; the tap raises it to 1, provided that the
    // job is still in progress.
    if (manager->currentJob->deliveryState == DeliveryState::Colected && deliveryTutorial.itemColected == 0 &&
        OverlayClosed()) {
        co_await RealSeconds(3.5f);
        ShowOver(Minimap(), "Você coletou o item, siga a rota do gps para completar a entrega no destino");
    }
    // The job is tested again because it may have ended during the wait above.
    if (manager && manager->currentJob && manager->currentJob->GameplayInfo.CHECKPOINTS_COMPLETED >= 1 &&
        deliveryTutorial.itemColected == 1 && OverlayClosed()) {
        // Set before the message and not left to the tap, which counts only while the job is in
        // progress. At 2 DeliveryState gives None, so the closing tap does not push the counter
        // past its end but still saves it.
        deliveryTutorial.itemColected = 2;
        co_await RealSeconds(3.5f);
        Show("Parabéns, você completou uma entrega, complete todas as entregas para ganhar Dinheiro e Xp");
    }
}

// Works like the delivery preview: the map at 0, the pick-up at 1, the details at 2, with one tap
// between them. TaxiState has to give Preview first, as the manager and its preview are used
// untested.
Routine GameJobTutorial::ExplainTaxiPreview() {
    const TaxiJobUIRoutePreview& preview = *TaxiJobUIManager::Instance->preview;
    const Transform& panel = preview.panel->transform();
    if (taxiTutorial.previewRoute == 0 && OverlayClosed()) {
        co_await RealSeconds(0.15f);
        HoldOffers(true);
        ShowOver(TutorialUI::FindNamed(panel, "map_preview_mask"),
                 "Aqui você pode ver o mapa com a rota onde buscar o passageiro e onde deixa-lo");
    }
    if (taxiTutorial.previewRoute == 1 && OverlayClosed()) {
        HoldOffers(true);
        Show("Este é o local onde você vai buscar o passageiro");
        const Ref<RectTransform> map = TutorialUI::FindNamed(panel, "map_preview_mask");
        // The circle shrinks from 110 to 75 units as the map zooms out. At an orthographic size of
        // 850 the share is 0.25, which gives 110 - 35 * 0.25 = 101.25.
        if (map && preview.preview_job && preview.preview_job->PASSENGER_checkpoint) {
            if (const auto point =
                    OnMapPicture(map->transform(), preview.preview_job->PASSENGER_checkpoint->WorldPosition()))
                Overlay().CircleAt(*point, kPickUpCircle - kPickUpShrink * MapShare());
        }
    }
    if (taxiTutorial.previewRoute == 2 && OverlayClosed()) {
        HoldOffers(true);
        ShowOver(TutorialUI::FindNamed(panel, "informations"), "Aqui você tem as informações da corrida");
    }
}

Routine GameJobTutorial::ExplainTaxi() {
    const Ref<TaxiJobManager> taxi = TaxiJobManager::Instance();
    if (tutorialGps == 0 && MinimapUI::instance && OverlayClosed()) {
        co_await RealSeconds(1.f);
        tutorialGps = 1;
        ShowOver(Minimap(), "Siga a rota do gps para chegar ao destino");
    }
    // The messages below are about the ride itself, so they wait until the passenger is in the
    // car. The GPS message above does not.
    if (!taxi || !taxi->currentJob || taxi->currentJob->passengerState != PassengerState::InCar) co_return;
    if (taxiTutorial.passenger == 0 && OverlayClosed()) {
        co_await RealSeconds(4.f);
        ShowOver(Minimap(), "O Passageiro entrou no carro!\nSiga a rota marcada no GPS para deixa-lo no destino");
    }
    // Normally reached on a later pass: the message for 0 leaves the overlay open, and its tap
    // raises the counter to 1. The tap on this warning makes it 2, after which TaxiState gives
    // None.
    if (taxiTutorial.passenger == 1 && OverlayClosed()) {
        co_await RealSeconds(0.2f);
        const Ref<TaxiJobUIGameplay> hud = TaxiJobUIManager::Instance->gameplay;
        ShowOver(hud && hud->mainPanel ? TutorialUI::FindNamed(hud->mainPanel->transform(), "passenger_emotion_it")
                                       : nullptr,
                 "CUIDADO!\nA felicidade do passageiro vai diminuir se você bater o carro muitas vezes!\nSe a "
                 "felicidade chegar a zero você falha o trabalho e perde os ganhos!",
                 false);
    }
}

// A tap is credited by the state the game is in now, not by a record of the message shown. With
// the delivery preview open and previewRoute at 1, it becomes 2 and the next pass explains the
// details.
void GameJobTutorial::OnTap() {
    if (!canTap) return;
    // At 0 the list has not been explained yet, and 4 is the end, so neither moves.
    if (tutorialListJob >= 1 && tutorialListJob <= 3) ++tutorialListJob;
    switch (DeliveryState()) {
        case DeliveryPart::Preview: ++deliveryTutorial.previewRoute; break;
        case DeliveryPart::Delivery: ++deliveryTutorial.itemColected; break;
        case DeliveryPart::None: break;
    }
    switch (TaxiState()) {
        case TaxiPart::Preview: ++taxiTutorial.previewRoute; break;
        case TaxiPart::Checkpoint: ++taxiTutorial.passenger; break;
        case TaxiPart::None: break;
    }
    if (TutorialUI::instance) TutorialUI::instance->Close();
    HoldOffers(false);
    // Saved before the finish test, so that the last counter is stored before the component
    // switches off.
    Save();
    if (CheckIsFinished()) SetEnabled(false);
}

}  // namespace KorvelStudios
