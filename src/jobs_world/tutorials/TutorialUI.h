#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"
#include "engine/ui/Forward.h"

namespace KorvelStudios {

/// A tutorial that the overlay can hand the screen to.
class ITutorial : public engine::Component {
public:
    virtual void OnStartTutorial() = 0;
    /// The player tapped while this tutorial was the current one.
    virtual void OnTap() = 0;
};

struct TutorialContextSettings {
    bool cloneObject = false;     ///< a copy of the control above the dimmed layer
    bool highlightObject = true;  ///< the control is always highlighted
    bool arrowObject = false;     ///< the pointing arrow
};

/// One control of a tour and what to say about it. The control is looked up when it is shown, since screens are
/// rebuilt and a control may be gone by then.
struct RectTransformTutorialObject {
    std::function<engine::Ref<engine::ui::RectTransform>()> target;
    std::string text;
    TutorialContextSettings settings;
};

/// Dims the screen around one control, says something about it and waits for a tap. It freezes the game while it is
/// shown, and runs the tutorials that wait for it one after the other.
class TutorialUI : public engine::Component {
public:
    static inline engine::Ref<TutorialUI> instance;
    static inline std::vector<engine::Ref<ITutorial>> tutorialsQueue;
    static inline engine::Ref<ITutorial> currentTutorial;
    /// While it has a listener, taps go to it alone.
    static inline engine::Signal<> onTap;

    engine::Ref<engine::SceneObject> panel, dialogPanel;
    engine::Ref<engine::ui::Text> message_dialog_label;
    engine::Ref<engine::ui::RectTransform> content, arrow, circle_mask, square_mask;
    engine::Ref<engine::ui::Text> message_label, press_to_continue;
    engine::Ref<engine::SceneObject> shade;             ///< dims everything when neither cut-out shows
    engine::Ref<engine::ui::RectTransform> messageBox;  ///< moves clear of the cut-out
    engine::Ref<engine::ui::RectTransform>
        vehicleMarker;  ///< beside the panel, so that it shows with the overlay closed
    bool isOpen = false;
    bool reOpenPanelOnCloseDialog = false;
    double timetap = 0;
    float timeban = 0.f;  ///< real seconds during which taps are ignored
    float touchs = 0.f;

    static void EnqueueTutorial(ITutorial& tutorial);
    static void ShowTutorial(ITutorial& tutorial);
    static void DeleteAllClones();
    /// The uppermost widget on the screen whose path ends so ("buttons/tablet"), outside the overlay.
    static engine::Ref<engine::ui::RectTransform> FindShown(std::string_view pathEnd);
    /// Below `root` at any depth.
    static engine::Ref<engine::ui::RectTransform> FindNamed(const engine::Transform& root, std::string_view name);
    /// For a scene switch; safe without an overlay.
    static void CloseIfOpen();

    void NextTutorial();
    void Open();
    void Close();
    /// Opens with the control highlighted; without a control the text stands alone. The caller writes the text.
    void ShowRectTransformObject(const RectTransformTutorialObject& rt);
    /// Shows the entry and writes its text.
    void ShowEntry(const RectTransformTutorialObject& rt);
    void SetHighlight(const engine::ui::RectTransform& rt);
    /// Cut-outs of a given shape over a control, or round a point of the screen.
    void SquareOver(const engine::ui::RectTransform& rt);
    void CircleAt(engine::Vec2 screenPoint, float diameter);
    /// In the overlay's own units.
    void SetCirclePosition(engine::Vec2 centre, engine::Vec2 size);
    void SetSquareMaskPosition(engine::Vec2 centre, engine::Vec2 size);
    void HideCutOuts();
    void Clone(const engine::ui::RectTransform& target);
    void OpenDialog(std::string_view textDialog);
    void SetMessage(std::string_view text);
    /// Where a point of the screen lies on the overlay.
    engine::Vec2 OverlayPoint(engine::Vec2 screenPoint) const;

private:
    void OnCreate() override;
    void Update() override;
    static bool Tapped();
    void PlaceMessage();
    void PlaceCutOut(engine::ui::RectTransform& mask, engine::Vec2 centre, engine::Vec2 size);

    bool hadCurrent_ = false;
};

}  // namespace KorvelStudios
