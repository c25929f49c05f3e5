#pragma once

#include <string>

#include "engine/input/Keys.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Text;

/// One line of editable text. While it is being edited, the game sees no keys.
class InputField final : public Selectable, public IDragHandler {
public:
    /// The label, caret and highlight are siblings below a Mask, each pinned to the middle of its left edge.
    Ref<Text> label;
    Ref<Graphic> placeholder, caret, highlight;
    int characterLimit = 0;  ///< 0: none
    /// May change a typed character, or refuse it by giving 0.
    std::function<char32_t(char32_t)> filter;

    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onSubmit;   ///< Enter
    Signal<const std::string&> onEndEdit;  ///< however the editing ended

    std::string GetText() const;
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    bool IsFocused() const { return editing_; }
    void Focus();
    void Unfocus();

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnSubmit() override { Focus(); }
    void OnDeselect() override { Unfocus(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ObeyKey(Key key, bool shift);
    void ObeyShortcut(Key key);
    void Insert(std::string_view text);
    void Erase(int direction);
    void MoveCaret(int index, bool extend);
    std::u32string Selection() const;
    float OffsetOf(int index) const;
    int IndexAt(Vec2 screenPoint) const;
    void Show();

    std::u32string text_;
    int caret_ = 0, anchor_ = 0;  ///< the selection lies between them
    float scroll_ = 0;
    double blinkStart_ = 0;
    std::uint64_t focusFrame_ = 0;
    bool editing_ = false;
};

}  // namespace engine::ui
