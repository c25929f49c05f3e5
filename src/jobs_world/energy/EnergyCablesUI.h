#pragma once

#include <array>
#include <vector>

#include "engine/core/Tween.h"
#include "engine/ui/Events.h"
#include "engine/ui/Forward.h"
#include "shell/ui/UIPanel.h"

namespace KorvelStudios::Gameplay::GameJob::Energia {

class EnergyCableDroper;

/// The loose end of a wire, dragged by the player onto the socket of its colour. Its rope is drawn from a fixed start.
class EnergyCable : public engine::Component, public engine::ui::IDragHandler {
public:
    enum class CableColor : std::int32_t { None, Red, Green, Blue, Purple, Yellow, Orange, Gray, White };
    static constexpr int kMostPoints = 10;

    engine::Ref<engine::ui::Polyline> lineRenderer;  ///< the rope; its first point is the wire's fixed start
    std::array<engine::Vec2, kMostPoints> pontosDaCorda{};
    int numPoints = kMostPoints;
    float cordaFlexibilidade = 0.5f;  ///< sag at full length
    CableColor cableColor = CableColor::None;
    int cableIndex = 0;
    bool isCompleted = false;  ///< a completed wire ignores drags
    engine::Ref<engine::ui::Graphic> img;
    engine::Ref<EnergyCableDroper> connected;
    engine::Ref<engine::SceneObject> holder;  ///< the parent shown or hidden with the pair

    static engine::Color GetColorOfCable(CableColor color);
    void SetCableColor(CableColor color);
    /// An unconnected wire goes back to rest at the right end of a short straight rope, and pulses there.
    void ResetPoint();
    void ResetCable();
    void ConnectTo(EnergyCableDroper& socket);
    void UpdateLine();

    void OnBeginDrag(const engine::ui::PointerEvent& event) override;
    void OnDrag(const engine::ui::PointerEvent& event) override;
    void OnEndDrag(const engine::ui::PointerEvent& event) override;

private:
    /// The image, found on first use: the panel is hidden before any of its first frames.
    engine::Ref<engine::ui::Graphic> Img();
    void MoveHandleTo(engine::Vec2 screenPoint);
    void SetRope(std::vector<engine::Vec2> points);

    engine::Tween pulse_;
};

/// A socket that takes one wire.
class EnergyCableDroper : public engine::Component, public engine::ui::IDropHandler {
public:
    int cableIndex = 0;
    EnergyCable::CableColor cableColor = EnergyCable::CableColor::None;
    engine::Ref<EnergyCable> connection;
    engine::Ref<engine::ui::Graphic> lineRenderer;  ///< shows the socket's colour
    engine::Ref<engine::SceneObject> holder;        ///< the parent shown or hidden with the pair

    void SetCableColor(EnergyCable::CableColor color);
    void OnDrop(const engine::ui::PointerEvent& event) override;
};

/// The repair of a pole: every shown wire onto the socket of its colour.
class EnergyCablesUI : public UIPanel {
public:
    static constexpr std::array<EnergyCable::CableColor, 7> kPalette{
        EnergyCable::CableColor::Red,   EnergyCable::CableColor::Orange, EnergyCable::CableColor::Yellow,
        EnergyCable::CableColor::Green, EnergyCable::CableColor::Blue,   EnergyCable::CableColor::Purple,
        EnergyCable::CableColor::Gray};

    std::vector<engine::Ref<EnergyCable>> EnergyCables;
    std::vector<engine::Ref<EnergyCableDroper>> EnergyCablesDroper;
    engine::Ref<engine::SceneObject> panel;

    void OnPanelCreate() override;
    void Open() override;
    void Close() override;
    int MaxCountCables();
    void GenerateCables();
    static std::vector<int> GetRandomIndexCables(int count);
    void OnConnectCable();
    void OnConnectAllCables();

private:
    /// Found on first use, inactive ones included, in the order they stand in.
    void FindCables();
};

}  // namespace KorvelStudios::Gameplay::GameJob::Energia
