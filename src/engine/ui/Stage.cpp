/*
 * Flattens the widgets of all canvases into one list, depth first, so that parents come before
 * children and a later node lies above an earlier one. Restructure only raises a revision; the
 * next call of Nodes rebuilds the list if needed, then fits and settles the canvases. The other
 * queries walk the list by parent index and do not refresh it, so Nodes has to come first.
 */
#include "engine/ui/Stage.h"

#include <algorithm>

#include "engine/core/Frame.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/Selectable.h"

namespace engine::ui::Stage {
namespace {

std::vector<Ref<Canvas>> canvases;
std::vector<Node> nodes;
unsigned structureRevision = 1, listedRevision = 0, paintRevision = 1;

template <class T>
bool Take(Component& component, T*& place) {
    T* found = dynamic_cast<T*>(&component);
    if (found && !place) place = found;
    // True even if the place was already filled: the first component of a kind wins, and the chain
    // in List stops either way.
    return found != nullptr;
}

void List(SceneObject& object, Canvas& canvas, int parent) {
    Node node{.rect = object.Get<RectTransform>().Get(), .canvas = &canvas, .parent = parent};
    // Every listed object needs a rectangle, so one without it gets one that covers its parent.
    if (!node.rect) {
        node.rect = &object.Add<RectTransform>();
        node.rect->Stretch();
    }
    for (const auto& component : object.Components()) {
        if (!component->ActiveAndEnabled() || component.get() == node.rect) continue;
        Component& c = *component;
        Take(c, node.graphic) || Take(c, node.group) || Take(c, node.mask) || Take(c, node.control) ||
            Take(c, node.scope);
    }
    const int index = int(nodes.size());
    nodes.push_back(node);
    for (Transform* child : object.transform().Children())
        if (child->object().ActiveInHierarchy()) List(child->object(), canvas, index);
    // Goes by index because the recursion may reallocate the vector. The descendants of a node are
    // index + 1 up to end - 1.
    nodes[index].end = int(nodes.size());
}

void Relist() {
    std::erase(canvases, nullptr);
    std::vector<Ref<Canvas>> sorted = canvases;
    // Stable, so canvases of equal order stay in the order they were added.
    std::ranges::stable_sort(sorted, {}, [](const Ref<Canvas>& canvas) { return canvas->SortOrder(); });
    nodes.clear();
    for (const Ref<Canvas>& canvas : sorted) List(canvas->object(), *canvas, -1);
    // Copied after the listing, so a Restructure called during it does not cause another rebuild.
    listedRevision = structureRevision;
}

bool InsideMask(const Node& node, Vec2 screenPoint) {
    const Rect& area = node.rect->SettledRect();
    const Vec2 half = area.Size() * 0.5f;
    const float radius = std::min({node.mask->cornerRadius, half.x, half.y});
    // Distance past the inner box whose corners are the centres of the rounding. With half sizes
    // 50 by 30 and radius 10, a point 45, 25 from the centre gives 5, 5, about 7.1 long and
    // inside; 49, 29 gives 9, 9, about 12.7 and outside.
    const Vec2 beyond = glm::abs(node.rect->ScreenToLocal(screenPoint) - area.Center()) - (half - radius);
    return Length(glm::max(beyond, Vec2(0.f))) <= radius;
}

bool MasksAllow(int index, Vec2 screenPoint) {
    // Starts at the parent: a mask does not cut its own node.
    for (int at = nodes[index].parent; at >= 0; at = nodes[at].parent)
        if (nodes[at].mask && !InsideMask(nodes[at], screenPoint)) return false;
    return true;
}

void StartSystems() {
    static bool started = false;
    if (std::exchange(started, true)) return;
    Frame::AddSystem(Phase::Events, [] {
        // Pointers go before navigation within the same phase.
        Pointers::Update();
        Navigation::Update();
    });
    Frame::AddSystem(Phase::Layout, [] { Nodes(); });
    Overlay::Install();
}

}  // namespace

void Add(Canvas& canvas) {
    StartSystems();
    canvases.emplace_back(canvas);
    Restructure();
}

void Remove(Canvas& canvas) {
    std::erase(canvases, &canvas);
    Restructure();
}

void Restructure() {
    ++structureRevision;
    Repaint();
}

void Repaint() {
    ++paintRevision;
}

unsigned StructureRevision() {
    return structureRevision;
}

unsigned PaintRevision() {
    return paintRevision;
}

const std::vector<Node>& Nodes() {
    if (listedRevision != structureRevision) Relist();
    for (const Ref<Canvas>& canvas : canvases) {
        canvas->FitToScreen();
        canvas->rect().Settle();
    }
    return nodes;
}

float GroupAlpha(int index) {
    float alpha = 1.f;
    for (int at = index; at >= 0; at = nodes[at].parent)
        if (nodes[at].group) alpha *= nodes[at].group->Alpha();
    return alpha;
}

bool TakesInput(int index) {
    for (int at = index; at >= 0; at = nodes[at].parent)
        if (nodes[at].group && !nodes[at].group->BlocksRaycasts()) return false;
    return true;
}

Rect Masked(int index, Rect area) {
    for (int at = nodes[index].parent; at >= 0; at = nodes[at].parent) {
        if (!nodes[at].mask) continue;
        const Rect window = nodes[at].rect->ScreenRect();
        // Clamping both corners leaves an empty rectangle on the window's edge when the two do not
        // overlap. Rounded corners are not considered.
        area = Rect::Between(glm::clamp(area.Min(), window.Min(), window.Max()),
                             glm::clamp(area.Max(), window.Min(), window.Max()));
    }
    return area;
}

int Hit(Vec2 screenPoint, int first) {
    // Backwards, since the last node in the list is drawn on top.
    for (int index = int(nodes.size()) - 1; index >= first; --index) {
        const Node& node = nodes[index];
        if (!node.graphic || !node.graphic->raycastTarget || !TakesInput(index)) continue;
        if (node.graphic->Contains(node.rect->ScreenToLocal(screenPoint)) && MasksAllow(index, screenPoint))
            return index;
    }
    return -1;
}

}  // namespace engine::ui::Stage
