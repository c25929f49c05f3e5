/*
 * Runs the wire puzzle that repairs a pole. Opening the panel resets the pairs, shows as many as
 * the run calls for and deals the same indices to wires and sockets in two separate random orders.
 * A drag moves the wire's handle and redraws its rope; a drop on a free socket links the two and
 * has the whole board checked. Once every shown wire sits on the socket with its own cableIndex,
 * the wires are locked and a working run is told. The match is decided by index; colour only shows
 * it to the player.
 */
#include "jobs_world/energy/EnergyCablesUI.h"

#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Polyline.h"
#include "engine/ui/RectTransform.h"
#include "jobs_world/energy/EnergiaJobGameplay.h"
#include "jobs_world/energy/EnergiaJobManager.h"
#include "jobs_world/energy/EnergiaJobUI.h"
#include "shell/menu/GameUI.h"

using namespace engine;

namespace KorvelStudios::Gameplay::GameJob::Energia {
namespace {

using CableColor = EnergyCable::CableColor;

// Units of the rope's own space
constexpr Vec2 kRopeStart{-100.f, 0.f}, kRestEnd{100.f, 0.f};
// Distance at which the sag reaches its full amount; a longer rope sags no further.
constexpr float kFullLength = 1000.f;

Vec2 ScreenCentre(SceneObject& object) {
    return ui::RectTransform::Of(object).ScreenRect().Center();
}

}  // namespace

// A wire

Color EnergyCable::GetColorOfCable(CableColor color) {
    switch (color) {
        case CableColor::Red: return {1.f, 0.21f, 0.21f, 1.f};
        case CableColor::Green: return {0.34f, 0.86f, 0.22f, 1.f};
        case CableColor::Blue: return {0.f, 0.39f, 0.88f, 1.f};
        case CableColor::Purple: return {0.72f, 0.27f, 0.95f, 1.f};
        case CableColor::Yellow: return {1.f, 0.89f, 0.07f, 1.f};
        case CableColor::Orange: return {1.f, 0.57f, 0.21f, 1.f};
        case CableColor::Gray: return {0.88f, 0.88f, 0.88f, 1.f};
        case CableColor::White: return {0.92f, 0.92f, 0.92f, 1.f};
        case CableColor::None: break;
    }
    return kWhite;
}

void EnergyCable::SetCableColor(CableColor color) {
    cableColor = color;
    if (lineRenderer) lineRenderer->SetColor(GetColorOfCable(color));
    if (Img()) Img()->SetColor(GetColorOfCable(color));
}

Ref<ui::Graphic> EnergyCable::Img() {
    if (!img) img = object().Get<ui::Graphic>();
    return img;
}

void EnergyCable::SetRope(std::vector<Vec2> points) {
    // A shorter rope overwrites only the first entries: the two points of the resting rope leave
    // the other eight as they were.
    for (std::size_t i = 0; i < points.size() && i < pontosDaCorda.size(); ++i) pontosDaCorda[i] = points[i];
    if (lineRenderer) lineRenderer->SetPoints(std::move(points));
}

void EnergyCable::MoveHandleTo(Vec2 screenPoint) {
    if (!lineRenderer) return;
    const Vec2 local = ui::RectTransform::Of(lineRenderer->object()).ScreenToLocal(screenPoint);
    // Placed in the rope's own space, because UpdateLine reads this position back as the rope's
    // last point.
    ui::RectTransform::Of(object()).SetAnchoredPosition(local);
}

void EnergyCable::ResetPoint() {
    // OnEndDrag calls this after every drag, and this test is what keeps a wire on the socket it
    // was just dropped on. It relies on the drop arriving before the end of the drag.
    if (connected) return;
    SetRope({kRopeStart, kRestEnd});
    ui::RectTransform::Of(object()).SetAnchoredPosition(kRestEnd);
    if (Img()) Img()->raycastTarget = true;
    pulse_.Kill();
    if (lineRenderer)
        pulse_ =
            Tween::Scale(lineRenderer->object().transform(), 1.15f, 1.f).SetDelay(3.f).SetLoops(-1, LoopType::Yoyo);
}

void EnergyCable::ResetCable() {
    isCompleted = false;
    // Must be cleared first, as ResetPoint does nothing for a connected wire.
    connected = nullptr;
    ResetPoint();
}

void EnergyCable::ConnectTo(EnergyCableDroper& socket) {
    connected = socket;
    MoveHandleTo(ScreenCentre(socket.object()));
    UpdateLine();
    if (EnergiaJobUIManager::Instance && EnergiaJobUIManager::Instance->energyCables)
        EnergiaJobUIManager::Instance->energyCables->OnConnectCable();
}

void EnergyCable::UpdateLine() {
    // At least two points, since both ends are written and t divides by n - 1; at most as many as
    // pontosDaCorda holds.
    const int n = std::clamp(numPoints, 2, kMostPoints);
    std::vector<Vec2> points(static_cast<std::size_t>(n));
    points.front() = kRopeStart;
    points.back() = ui::RectTransform::Of(object()).AnchoredPosition();
    const Vec2 from = points.front(), to = points.back();
    // A handle 200 units from the start gives 200 / 1000 * 0.5 = 0.1 with the default flexibility,
    // the furthest a point can hang below the straight line.
    const float sag = std::min(Distance(from, to) / kFullLength, 1.f) * cordaFlexibilidade;
    for (int j = 1; j < n - 1; ++j) {
        const float t = float(j) / float(n - 1);
        // The sine is 0 at both ends and -1 halfway, so the rope hangs in the middle while its
        // ends stay in place.
        points[std::size_t(j)] = {from.x + t * (to.x - from.x),
                                  from.y + t * (to.y - from.y) + sag * std::sin(-std::numbers::pi_v<float> * t)};
    }
    SetRope(std::move(points));
}

void EnergyCable::OnBeginDrag(const ui::PointerEvent&) {
    if (isCompleted) return;
    pulse_.Kill();
    if (lineRenderer) lineRenderer->object().transform().SetLocalScale(Vec3(1.f));
    // Both sides of the link have to go: a socket that still has a connection refuses drops, and a
    // wire that still has one would not return to rest.
    if (connected) {
        connected->connection = nullptr;
        connected = nullptr;
    }
    SetRope(std::vector<Vec2>(std::size_t(kMostPoints), Vec2(0.f)));
    // The handle follows the pointer and would otherwise cover the socket that should receive the
    // drop.
    if (Img()) Img()->raycastTarget = false;
}

void EnergyCable::OnDrag(const ui::PointerEvent& event) {
    if (isCompleted) return;
    MoveHandleTo(event.position);
    UpdateLine();
}

void EnergyCable::OnEndDrag(const ui::PointerEvent&) {
    if (lineRenderer) lineRenderer->object().transform().SetLocalScale(Vec3(1.f));
    pulse_.Kill();
    ResetPoint();
    // ResetPoint returns early for a connected wire, so this line is what lets such a wire be
    // grabbed and pulled off again.
    if (Img()) Img()->raycastTarget = true;
}

// A socket

void EnergyCableDroper::SetCableColor(CableColor color) {
    cableColor = color;
    if (lineRenderer) lineRenderer->SetColor(EnergyCable::GetColorOfCable(color));
}

void EnergyCableDroper::OnDrop(const ui::PointerEvent& event) {
    // An occupied socket ignores the drop; the wire stays unconnected and returns to rest when its
    // drag ends.
    if (connection || !event.dragged) return;
    const Ref<EnergyCable> cable = event.dragged->Get<EnergyCable>();
    if (!cable || cable->isCompleted) return;
    // Set before ConnectTo, which may complete the whole task before it returns.
    connection = cable;
    cable->ConnectTo(*this);
}

// The panel

void EnergyCablesUI::OnPanelCreate() {
    if (panel) panel->SetActive(false);
}

void EnergyCablesUI::FindCables() {
    if (!EnergyCables.empty()) return;
    EnergyCables = object().GetAllInChildren<EnergyCable>(Inactive::Include);
    EnergyCablesDroper = object().GetAllInChildren<EnergyCableDroper>(Inactive::Include);
}

void EnergyCablesUI::Open() {
    UIPanel::Open();
    if (panel) panel->SetActive(true);
    GameUI::CheckOverlappingUI();
    GenerateCables();
}

void EnergyCablesUI::Close() {
    UIPanel::Close();
    if (panel) panel->SetActive(false);
    GameUI::CheckOverlappingUI();
}

int EnergyCablesUI::MaxCountCables() {
    FindCables();
    const int all = int(std::min(EnergyCables.size(), EnergyCablesDroper.size()));
    const Ref<EnergiaJobManager> run = EnergiaJobManager::Instance();
    const bool working = run && run->IsWorking();
    if (working && !run->currentJob.Settings.IS_TIMED) return all;
    // A timed run grows harder: after two repairs the next one shows three pairs, up to the number
    // there are. With no working run one pair is shown.
    const int n = working ? run->currentJob.GameplayInfo.COMPLETED_COUNT + 1 : 1;
    return std::min(n, all);
}

std::vector<int> EnergyCablesUI::GetRandomIndexCables(int count) {
    std::vector<int> order(std::size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i) order[std::size_t(i)] = i;
    // Shuffles from the back: each pass settles entry k - 1 by swapping it with a random one.
    // Counts of 0 or 1 need no pass.
    for (int k = count; k >= 2; --k)
        std::swap(order[std::size_t(k - 1)], order[std::size_t(Random::Shared().Range(0, k))]);
    return order;
}

void EnergyCablesUI::GenerateCables() {
    // Has to come first, because it also fills the two lists that the next line measures.
    const int n = MaxCountCables();
    const std::size_t pairs = std::min(EnergyCables.size(), EnergyCablesDroper.size());
    for (std::size_t i = 0; i < pairs; ++i) {
        EnergyCable& cable = *EnergyCables[i];
        if (cable.holder) cable.holder->SetActive(false);
        if (EnergyCablesDroper[i]->holder) EnergyCablesDroper[i]->holder->SetActive(false);
        cable.isCompleted = false;
        // Cleared before ResetPoint, or a wire left on a socket by the previous repair would stay
        // there.
        cable.connected = nullptr;
        cable.ResetPoint();
        EnergyCablesDroper[i]->connection = nullptr;
    }
    if (pairs == 0) return;
    const auto show = [](const Ref<SceneObject>& holder) {
        if (holder) holder->SetActive(true);
    };
    if (n < 2) {
        EnergyCables[0]->cableIndex = 0;
        EnergyCables[0]->SetCableColor(CableColor::Red);
        EnergyCablesDroper[0]->cableIndex = 0;
        EnergyCablesDroper[0]->SetCableColor(CableColor::Red);
        show(EnergyCables[0]->holder);
        show(EnergyCablesDroper[0]->holder);
        return;
    }
    const std::vector<int> order = GetRandomIndexCables(n);
    for (int i = 0; i < n; ++i) {
        EnergyCable& cable = *EnergyCables[std::size_t(i)];
        cable.cableIndex = order[std::size_t(i)];
        // The colour follows the dealt index, not the wire's place: index 1 is orange, and index 7
        // would wrap round to red.
        cable.SetCableColor(kPalette[std::size_t(order[std::size_t(i)]) % kPalette.size()]);
        show(cable.holder);
    }
    const std::vector<int> order2 = GetRandomIndexCables(n);
    for (int i = 0; i < n; ++i) {
        EnergyCableDroper& socket = *EnergyCablesDroper[std::size_t(i)];
        socket.cableIndex = order2[std::size_t(i)];
        // Both orders hold the same numbers, so each socket finds its wire. With wires dealt 2, 0,
        // 1 and sockets 1, 2, 0, the first socket takes the colour of the third wire.
        for (int w = 0; w < n; ++w)
            if (EnergyCables[std::size_t(w)]->cableIndex == socket.cableIndex) {
                socket.SetCableColor(EnergyCables[std::size_t(w)]->cableColor);
                break;
            }
        show(socket.holder);
    }
}

void EnergyCablesUI::OnConnectCable() {
    std::vector<Ref<EnergyCable>> shown;
    // Hidden pairs stay out of the check; a wire without a holder counts as shown.
    for (const Ref<EnergyCable>& cable : EnergyCables)
        if (cable && (!cable->holder || cable->holder->ActiveSelf())) shown.push_back(cable);
    // This pass must be complete before the next one, which reads through connected. A full board
    // with a wrong match just returns, and its wires can still be moved.
    for (const Ref<EnergyCable>& cable : shown)
        if (!cable->connected) return;
    for (const Ref<EnergyCable>& cable : shown)
        if (cable->connected->cableIndex != cable->cableIndex) return;
    // Nothing may be pulled off again and counted twice while the screen goes black.
    for (const Ref<EnergyCable>& cable : shown) cable->isCompleted = true;
    OnConnectAllCables();
}

void EnergyCablesUI::OnConnectAllCables() {
    Log::Info("Tarefa Completada");
    if (EnergiaJobManager::RunIsWorking()) EnergiaJobGameplay::OnCableTaskCompleted();
}

}  // namespace KorvelStudios::Gameplay::GameJob::Energia
