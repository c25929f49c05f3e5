/*
 * Opens a list of options on a sheet over the canvas and reports the one picked. Show clones the
 * template, AddRows fills it, and a row, a press outside or a cancel leads to Hide. `overlay_` is
 * set exactly while a list is open and guards against opening a second.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace engine::ui {

void Dropdown::SetOptions(std::vector<std::string> options) {
    Hide();
    options_ = std::move(options);
    // Brings the old index into the new range and refreshes the caption, without a signal even if
    // the index changes.
    SetValueWithoutNotify(value_);
}

void Dropdown::SetValue(int index) {
    const int before = value_;
    SetValueWithoutNotify(index);
    if (value_ != before) onValueChanged(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // With no options the upper limit is -1, so the lower limit must be applied last to give 0.
    value_ = std::max(std::min(index, int(options_.size()) - 1), 0);
    if (caption) caption->SetText(options_.empty() ? "" : options_[value_]);
}

void Dropdown::Show() {
    constexpr float kGap = 4.f;
    const Ref<Canvas> canvas = object().GetInParent<Canvas>();
    if (overlay_ || !canvas || !listTemplate || options_.empty() || !IsInteractable()) return;

    // A sheet over the whole canvas, which closes the list when it is pressed anywhere else.
    overlay_ = canvas->object().AddChild("dropdown");
    RectTransform& sheet = RectTransform::Of(*overlay_);
    sheet.Stretch();
    overlay_->Add<HitArea>();
    Button& outside = overlay_->Add<Button>();
    outside.navigable = false;
    outside.onClick.Connect(this, &Dropdown::Hide);
    FocusScope& scope = overlay_->Add<FocusScope>();
    scope.onCancel.Connect(this, &Dropdown::Hide);

    SceneObject& list = Clone(*listTemplate, overlay_->transform());
    AddRows(list, scope);
    list.SetActive(true);

    const Rect own = rect().ScreenRect();
    // ScreenRect is in pixels, while the list is placed in canvas units.
    const Rect field = Rect::Between(own.Min() / canvas->ScaleFactor(), own.Max() / canvas->ScaleFactor());
    RectTransform& area = RectTransform::Of(list);
    area.SetWidth(field.width);
    const float height = area.Size().y;
    // Below the field if there is room, otherwise above. A list 200 high needs the field at 204 or
    // more: at 300 it goes to 96. Above, it is held down so that its top stays on the sheet.
    area.Pin(kBottomLeft,
             {field.x, field.y >= height + kGap ? field.y - kGap - height
                                                : std::min(field.Max().y + kGap, sheet.Size().y - height)});
}

void Dropdown::AddRows(SceneObject& list, FocusScope& scope) {
    // The cloned list is still inactive, so the search must include inactive objects.
    SceneObject& pattern = list.GetInChildren<Button>(Inactive::Include)->object();
    pattern.SetActive(false);
    for (int index = 0; index < int(options_.size()); ++index) {
        SceneObject& row = Clone(pattern, pattern.transform().Parent());
        row.SetActive(true);
        row.GetInChildren<Text>()->SetText(options_[index]);
        const Ref<Button> button = row.Get<Button>();
        // The list closes first, so handlers of `onValueChanged` find no open list and may call
        // Show again.
        button->onClick.Connect(this, [this, index] {
            Hide();
            SetValue(index);
        });
        if (index == value_) scope.first = button;
    }
}

void Dropdown::Hide() {
    if (!overlay_) return;
    overlay_->SetActive(false);
    Destroy(std::exchange(overlay_, nullptr));
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Destroy(std::exchange(overlay_, nullptr));
}

}  // namespace engine::ui
