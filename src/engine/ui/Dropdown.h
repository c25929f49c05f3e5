#pragma once

#include <string>
#include <vector>

#include "engine/ui/Selectable.h"

namespace engine::ui {

class Text;

/// Picks one of several texts from a list that opens over everything else.
class Dropdown final : public Selectable, public IPointerClickHandler {
public:
    Ref<Text> caption;
    /// An inactive object that is cloned to show the list. The first Button in it is the pattern for a row.
    Ref<SceneObject> listTemplate;
    Signal<int> onValueChanged;

    const std::vector<std::string>& Options() const { return options_; }
    void SetOptions(std::vector<std::string> options);
    int Value() const { return value_; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    void Show();
    void Hide();

    void OnPointerClick(const PointerEvent&) override { Show(); }
    void OnSubmit() override { Show(); }

private:
    void OnDisable() override;
    void AddRows(SceneObject& list, FocusScope& scope);

    std::vector<std::string> options_;
    int value_ = 0;
    Ref<SceneObject> overlay_;
};

}  // namespace engine::ui
