/*
 * Runs a dimmed layer with a cut-out, a message and a tap prompt, and hands it to one tutorial at
 * a time. Tutorials enter a static queue; ShowTutorial makes one current and starts it, and
 * NextTutorial closes the layer and starts the next. Positions go from screen pixels through
 * OverlayPoint to offsets from the overlay's centre, which PlaceCutOut and PlaceMessage work in.
 * Update notices a current tutorial that has vanished, counts down the pause after opening, and
 * offers a tap to the dialog, the onTap listener and the current tutorial, in that order.
 */
#include "jobs_world/tutorials/TutorialUI.h"

#include <ranges>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/flow/PauseGameManager.h"
#include "shell/flow/SceneHandler.h"
#include "shell/flow/SequenceEvent.h"

using namespace engine;
using namespace engine::ui;

namespace KorvelStudios {
namespace {

constexpr float kBanAfterOpen = 0.5f, kBanBetweenTutorials = 1.f;  // real seconds
constexpr float kQueueDelay = 0.15f;                               // real seconds
constexpr float kSquareRatio = 1.15f;  // a target longer than this either way gets the square cut-out
constexpr int kTapsBeforeGivingUp = 3;
constexpr float kMessageClearance = 96.f, kArrowGap = 40.f;  // overlay units

/// Whole pixels, so that the shades around a cut-out meet without a seam.
Rect Snapped(Rect screen) {
    // Rounds outwards, so the control stays wholly inside: an edge pair of 10.4 and 20.2 becomes
    // 10 and 21.
    return Rect::Between(glm::floor(screen.Min()), glm::ceil(screen.Max()));
}

bool Shown(const Ref<RectTransform>& rect) {
    return rect && rect->object().ActiveSelf();
}

}  // namespace

void TutorialUI::OnCreate() {
    if (!instance) instance = this;
    panel->SetActive(false);
    if (dialogPanel) dialogPanel->SetActive(false);
    if (vehicleMarker) vehicleMarker->object().SetActive(false);
    // Both are static and would otherwise carry over from an earlier overlay.
    tutorialsQueue.clear();
    currentTutorial = nullptr;
}

void TutorialUI::EnqueueTutorial(ITutorial& tutorial) {
    if (!instance) return;
    tutorialsQueue.push_back(tutorial);
    // The first entry on an idle overlay starts the timer. A second one within the 0.15 s finds a
    // size of 2 and just joins the queue; with a tutorial running, NextTutorial gets to it.
    if (tutorialsQueue.size() != 1 || currentTutorial || instance->isOpen) return;
    SequenceEvent::CallDelay(
        instance,
        [] {
            // A queued tutorial may have been destroyed during the delay, which leaves its Ref
            // null, so such entries go before the front is dereferenced.
            std::erase_if(tutorialsQueue, [](const Ref<ITutorial>& queued) { return !queued; });
            if (!tutorialsQueue.empty() && !currentTutorial) ShowTutorial(*tutorialsQueue.front());
        },
        kQueueDelay);
}

void TutorialUI::ShowTutorial(ITutorial& tutorial) {
    currentTutorial = tutorial;
    // Removed before it starts, duplicates included: OnStartTutorial may finish at once and call
    // NextTutorial, which would otherwise find the same tutorial at the front and start it again.
    std::erase(tutorialsQueue, Ref(&tutorial));
    tutorial.OnStartTutorial();
    if (instance) instance->touchs = 0;
}

void TutorialUI::NextTutorial() {
    Close();
    currentTutorial = nullptr;
    std::erase_if(tutorialsQueue, [](const Ref<ITutorial>& queued) { return !queued; });
    if (tutorialsQueue.empty()) return;
    timeban = kBanBetweenTutorials;
    ShowTutorial(*tutorialsQueue.front());
}

void TutorialUI::Open() {
    // A tour opens the overlay anew for each step, so each step begins with half a second of
    // ignored taps, the full shade and no arrow or prompt.
    timeban = kBanAfterOpen;
    isOpen = true;
    panel->SetActive(true);
    HideCutOuts();
    arrow->object().SetActive(false);
    press_to_continue->object().SetActive(false);
    PauseGameManager::SetFreeze(true);
    touchs = 0;
}

void TutorialUI::Close() {
    // Hides the overlay and unfreezes the game, but leaves currentTutorial and the queue as they
    // are; moving on is up to NextTutorial.
    isOpen = false;
    panel->SetActive(false);
    PauseGameManager::SetFreeze(false);
    DeleteAllClones();
    touchs = 0;
}

void TutorialUI::CloseIfOpen() {
    if (instance && instance->isOpen) instance->Close();
}

void TutorialUI::DeleteAllClones() {
    if (!instance) return;
    // Walks a copy of the child list, so that destroying objects cannot disturb the loop.
    for (Transform* copy : std::vector(instance->content->transform().Children())) Destroy(copy->object());
}

void TutorialUI::ShowRectTransformObject(const RectTransformTutorialObject& rt) {
    Open();
    const Ref<RectTransform> target = rt.target ? rt.target() : nullptr;
    // A control that has gone, or is hidden, leaves the text alone on the dimmed screen.
    if (!target || !target->object().ActiveInHierarchy()) return PlaceMessage();
    SetHighlight(*target);
    if (rt.settings.cloneObject) Clone(*target);
    // SetHighlight has already placed the arrow; this decides whether it shows.
    arrow->object().SetActive(rt.settings.arrowObject);
}

void TutorialUI::ShowEntry(const RectTransformTutorialObject& rt) {
    ShowRectTransformObject(rt);
    SetMessage(rt.text);
}

void TutorialUI::SetMessage(std::string_view text) {
    message_label->SetText(text);
}

Vec2 TutorialUI::OverlayPoint(Vec2 screenPoint) const {
    const RectTransform& area = RectTransform::Of(object());
    // Measured from the overlay's centre, to match the centre anchors of the cut-outs, arrow and
    // copies.
    return area.ScreenToLocal(screenPoint) - area.LocalRect().Center();
}

Ref<RectTransform> TutorialUI::FindShown(std::string_view pathEnd) {
    // The slash added to both sides makes the match start at a whole path segment:
    // "buttons/tablet" matches "hud/buttons/tablet" but not "hud/mybuttons/tablet".
    const std::string suffix = "/" + std::string(pathEnd);
    const std::vector<VisibleWidget> shown = ListVisibleWidgets();
    for (const VisibleWidget& widget : shown | std::views::reverse) {
        if (!widget.object || !("/" + widget.path).ends_with(suffix)) continue;
        if (instance && widget.object->transform().IsChildOf(instance->transform())) continue;
        return RectTransform::Of(*widget.object);
    }
    return nullptr;
}

Ref<RectTransform> TutorialUI::FindNamed(const Transform& root, std::string_view name) {
    for (Transform* child : root.Children()) {
        // Depth first: a child's whole subtree is searched before its next sibling, and the root's
        // own name is not tested.
        if (child->object().Name() == name) return RectTransform::Of(child->object());
        if (Ref<RectTransform> found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

void TutorialUI::SquareOver(const RectTransform& rt) {
    const Rect screen = Snapped(rt.ScreenRect());
    const Vec2 low = OverlayPoint(screen.Min()), high = OverlayPoint(screen.Max());
    SetSquareMaskPosition((low + high) / 2.f, high - low);
    PlaceMessage();
}

void TutorialUI::CircleAt(Vec2 screenPoint, float diameter) {
    // The diameter is in overlay units but snapping needs pixels, so the scale is measured over
    // one pixel. At 0.5 units a pixel, a diameter of 100 gives a radius of 100 pixels, which is
    // 100 units across again. The lower bound keeps the division away from zero.
    const float unitsPerPixel = OverlayPoint({1.f, 0.f}).x - OverlayPoint({0.f, 0.f}).x;
    const float radius = diameter / 2.f / std::max(unitsPerPixel, 1e-3f);
    const Rect screen = Snapped(Rect::Between(screenPoint - radius, screenPoint + radius));
    const Vec2 low = OverlayPoint(screen.Min()), high = OverlayPoint(screen.Max());
    SetCirclePosition((low + high) / 2.f, high - low);
    PlaceMessage();
}

void TutorialUI::SetHighlight(const RectTransform& rt) {
    const Rect screen = Snapped(rt.ScreenRect());
    const Vec2 low = OverlayPoint(screen.Min()), high = OverlayPoint(screen.Max());
    const Vec2 size = high - low, centre = (low + high) / 2.f;
    // A control of 100 by 80 gets the square, as 100 exceeds 1.15 * 80 = 92; one of 100 by 90 gets
    // the circle, as 100 is below 103.5.
    const bool square = size.x > kSquareRatio * size.y || size.y > kSquareRatio * size.x;
    square ? SetSquareMaskPosition(centre, size) : SetCirclePosition(centre, size);
    PlaceMessage();
}

void TutorialUI::PlaceCutOut(RectTransform& mask, Vec2 centre, Vec2 size) {
    // HideCutOuts also turns the full shade on, so it must run before the shade is turned off.
    // Afterwards one cut-out shows and the shade does not.
    HideCutOuts();
    shade->SetActive(false);
    mask.object().SetActive(true);
    mask.SetAnchors(kCenter, kCenter);
    mask.SetPivot(kCenter);
    mask.SetAnchoredPosition(centre);
    mask.SetSizeDelta(size);
}

void TutorialUI::SetCirclePosition(Vec2 centre, Vec2 size) {
    PlaceCutOut(*circle_mask, centre, size);
}

void TutorialUI::SetSquareMaskPosition(Vec2 centre, Vec2 size) {
    PlaceCutOut(*square_mask, centre, size);
}

void TutorialUI::HideCutOuts() {
    circle_mask->object().SetActive(false);
    square_mask->object().SetActive(false);
    shade->SetActive(true);
}

/// The message goes to the half of the screen that the cut-out leaves free, with the arrow between them. A cut-out too
/// tall for the message to clear it on either side, such as a whole list, keeps its top clear, where the first rows
/// are, and the arrow points up into it from the message.
void TutorialUI::PlaceMessage() {
    const Ref<RectTransform> hole = Shown(circle_mask) ? circle_mask : Shown(square_mask) ? square_mask : nullptr;
    if (!hole) return messageBox->Pin(kCenter);
    const Vec2 centre = hole->AnchoredPosition();
    const float halfScreen = RectTransform::Of(object()).LocalRect().height / 2.f, halfHole = hole->SizeDelta().y / 2.f;
    // With an overlay 1080 high and a box of 200, 296 units are needed. A cut-out 100 high centred
    // at y = 200 leaves 690 below and 290 above, so the message goes below and the arrow sits at
    // 200 - 90 = 110.
    const float needed = kMessageClearance + messageBox->LocalRect().height;
    const bool fitsBelow = centre.y - halfHole + halfScreen >= needed,
               fitsAbove = halfScreen - centre.y - halfHole >= needed;
    // If both sides fit, the message takes the half opposite the cut-out's centre; if neither
    // does, it goes below.
    const bool below = fitsBelow == fitsAbove ? centre.y > 0.f || !fitsBelow : fitsBelow;
    messageBox->Pin(below ? kBottom : kTop, {0.f, below ? kMessageClearance : -kMessageClearance});
    const bool clear = below ? fitsBelow : fitsAbove;
    const float reach = halfHole + kArrowGap;
    arrow->SetAnchors(kCenter, kCenter);
    arrow->SetAnchoredPosition(clear ? centre + Vec2(0.f, below ? -reach : reach)
                                     : Vec2(centre.x, kArrowGap + needed - halfScreen));
    if (const Ref<Image> icon = arrow->object().GetInChildren<Image>())
        icon->SetSprite(below ? "arrow_upward" : "arrow_downward");
}

void TutorialUI::Clone(const RectTransform& target) {
    SceneObject& copy = engine::Clone(target.object(), content->transform());
    // The copy is for show and must not react to the tap that moves the tour on.
    copy.GetOrAdd<CanvasGroup>().SetInteractable(false);
    RectTransform& rect = RectTransform::Of(copy);
    // The copy has a new parent, so its place and size are rebuilt from where the original lies on
    // the screen.
    const Rect screen = target.ScreenRect();
    const Vec2 low = OverlayPoint(screen.Min()), high = OverlayPoint(screen.Max());
    rect.SetAnchors(kCenter, kCenter);
    rect.SetPivot(kCenter);
    rect.SetAnchoredPosition((low + high) / 2.f);
    rect.SetSizeDelta(high - low);
}

void TutorialUI::OpenDialog(std::string_view textDialog) {
    timeban = kBanAfterOpen;
    // A second dialog opened before the first is dismissed must not lose a remembered true.
    if (!reOpenPanelOnCloseDialog) reOpenPanelOnCloseDialog = panel->ActiveSelf();
    dialogPanel->SetActive(true);
    message_dialog_label->SetText(textDialog);
}

bool TutorialUI::Tapped() {
    return Input::TouchCount() > 0 || Input::MousePressed();
}

void TutorialUI::Update() {
    // A tutorial that went with its scene gives the overlay to the next one.
    if (!currentTutorial && std::exchange(hadCurrent_, false)) {
        if (isOpen) Close();
        std::erase_if(tutorialsQueue, [](const Ref<ITutorial>& queued) { return !queued; });
        if (!tutorialsQueue.empty()) ShowTutorial(*tutorialsQueue.front());
    }
    // Updated ahead of the early returns, so a tutorial's disappearance is noticed even while the
    // overlay is closed.
    hadCurrent_ = bool(currentTutorial);
    if (!isOpen || SceneHandler::isLoadingScene) return;
    if (timeban > 0.f) {
        // Counts real time, as the game is frozen while the overlay is open.
        timeban -= Time::RealDelta();
        return;
    }
    press_to_continue->object().SetActive(true);
    if (!Tapped()) return;
    if (Time::RealNow() - timetap > 1.0) timetap = Time::RealNow();
    // Open resets the count, so it grows while taps lead to no new step. Three taps pass, and the
    // fourth finds 3 and closes the overlay, but is still handed on below.
    if (touchs >= kTapsBeforeGivingUp) Close();
    touchs += 1.f;

    if (dialogPanel && dialogPanel->ActiveSelf()) {
        dialogPanel->SetActive(false);
        if (std::exchange(reOpenPanelOnCloseDialog, false)) panel->SetActive(true);
        return;
    }
    if (!onTap.Empty()) return onTap();
    if (currentTutorial) return currentTutorial->OnTap();
    // With nobody to take the tap, the overlay closes and the next waiting tutorial, if there is
    // one, starts.
    NextTutorial();
}

}  // namespace KorvelStudios
