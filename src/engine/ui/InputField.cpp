/*
 * Edits one line of text, kept as code points with a caret and an anchor that bound the selection.
 * Update hands each keystroke of the frame to Insert, ObeyKey or ObeyShortcut, and changes to the
 * text pass through Insert and Erase, which place the caret through MoveCaret. Show copies this
 * state to the label, caret and highlight, so a change stays invisible until it runs.
 */
#include "engine/ui/InputField.h"

#include <ranges>

#include "engine/input/Input.h"
#include "engine/platform/Clipboard.h"
#include "engine/ui/Glyphs.h"
#include "engine/ui/Text.h"
#include "engine/ui/Typesetting.h"

namespace engine::ui {

std::string InputField::GetText() const {
    return Glyphs::Encode(text_);
}

void InputField::SetText(std::string_view text) {
    // The comparison comes after the filter and the limit have run, so a text that they reduce to
    // the present one raises no event.
    const std::u32string before = text_;
    SetTextWithoutNotify(text);
    if (text_ != before) onValueChanged(GetText());
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    text_.clear();
    caret_ = anchor_ = 0;
    Insert(text);
    Show();
}

void InputField::Focus() {
    if (editing_ || !IsInteractable()) return;
    Select();
    editing_ = true;
    focusFrame_ = Time::FrameCount();
    Input::SetTextFieldFocused(true);
    MoveCaret(int(text_.size()), false);
    Show();
}

void InputField::Unfocus() {
    // Clearing the flag first lets onEndEdit fire once for each editing, even if a handler leads
    // back here.
    if (!std::exchange(editing_, false)) return;
    Input::SetTextFieldFocused(false);
    MoveCaret(0, false);
    Show();
    onEndEdit(GetText());
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // The index is read before Focus, which moves the caret to the end and may scroll the letters
    // away from under the pointer.
    const int index = IndexAt(event.position);
    Focus();
    if (editing_) MoveCaret(index, false);
}

void InputField::OnDrag(const PointerEvent& event) {
    if (editing_) MoveCaret(IndexAt(event.position), true);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void InputField::OnDisable() {
    Unfocus();
    Selectable::OnDisable();
}

void InputField::Update() {
    // The key that began the editing must not end it too.
    if (!editing_ || focusFrame_ == Time::FrameCount()) return;
    for (const Input::Keystroke& stroke : Input::Keystrokes()) {
        // Compared for each keystroke, so moving the caret raises no event.
        const std::u32string before = text_;
        if (stroke.key == Key::None) {
            Insert(stroke.text);
        } else if (stroke.control) {
            ObeyShortcut(stroke.key);
        } else {
            ObeyKey(stroke.key, stroke.shift);
        }
        if (text_ != before) onValueChanged(GetText());
        // Once a key has ended the editing, the rest of the frame's keystrokes are dropped.
        if (!editing_) break;
    }
    Show();
}

void InputField::ObeyKey(Key key, bool shift) {
    // An arrow without Shift goes to the edge of a selection: with anchor 2 and caret 5, Left
    // gives 2 and Right gives 5.
    const bool collapses = caret_ != anchor_ && !shift;
    switch (key) {
        case Key::Left: return MoveCaret(collapses ? std::min(caret_, anchor_) : caret_ - 1, shift);
        case Key::Right: return MoveCaret(collapses ? std::max(caret_, anchor_) : caret_ + 1, shift);
        case Key::Home: return MoveCaret(0, shift);
        case Key::End: return MoveCaret(int(text_.size()), shift);
        case Key::Backspace: return Erase(-1);
        case Key::Delete: return Erase(1);
        // onEndEdit comes before onSubmit, whose handler can therefore call Focus to start editing
        // again.
        case Key::Return: Unfocus(); return onSubmit(GetText());
        case Key::Escape:
        case Key::Tab:
        case Key::Up:
        case Key::Down: return Unfocus();
        default: return;
    }
}

void InputField::ObeyShortcut(Key key) {
    if (key == Key::A) {
        anchor_ = 0;
        MoveCaret(int(text_.size()), true);
    }
    if ((key == Key::C || key == Key::X) && caret_ != anchor_) Clipboard::SetText(Glyphs::Encode(Selection()));
    // Direction 0 erases the selection and, without one, nothing.
    if (key == Key::X) Erase(0);
    if (key == Key::V) Insert(Clipboard::Text());
}

void InputField::Insert(std::string_view text) {
    // The new text replaces the selection, whose letters must be gone before the limit is checked.
    Erase(0);
    for (char32_t letter : Glyphs::Decode(text)) {
        if (characterLimit > 0 && int(text_.size()) >= characterLimit) break;
        if (filter) letter = filter(letter);
        // Also drops line breaks and tabs from pasted text, and the 0 by which the filter refuses
        // a letter.
        if (letter < U' ' || letter == U'\x7F') continue;
        text_.insert(std::size_t(caret_), 1, letter);
        MoveCaret(caret_ + 1, false);
    }
}

/// Erases the selection or, without one, the letter in that direction.
void InputField::Erase(int direction) {
    // Selects the one letter to erase: caret 3 and direction -1 select the letter from 2 to 3. At
    // either end the clamp leaves the selection empty.
    if (caret_ == anchor_) MoveCaret(caret_ + direction, true);
    const int first = std::min(caret_, anchor_);
    text_.erase(std::size_t(first), Selection().size());
    MoveCaret(first, false);
}

void InputField::MoveCaret(int index, bool extend) {
    caret_ = Clamp(index, 0, int(text_.size()));
    if (!extend) anchor_ = caret_;
    // Restarts the blinking, so the caret shows right after each move.
    blinkStart_ = Time::RealNow();
}

std::u32string InputField::Selection() const {
    return text_.substr(std::size_t(std::min(caret_, anchor_)), std::size_t(std::abs(caret_ - anchor_)));
}

float InputField::OffsetOf(int index) const {
    const auto letters = Typesetting::Parse(GetText(), label->Style());
    float offset = 0.f;
    for (const Typesetting::Letter& letter : letters | std::views::take(index)) offset += letter.advance;
    return offset;
}

int InputField::IndexAt(Vec2 screenPoint) const {
    if (!label) return 0;
    const float x = label->rect().ScreenToLocal(screenPoint).x - label->rect().LocalRect().x;
    // The index passes a letter once the point is beyond its middle: with letters 10 wide, 14
    // gives 1 and 16 gives 2.
    int index = 0;
    while (index < int(text_.size()) && x > (OffsetOf(index) + OffsetOf(index + 1)) / 2.f) ++index;
    return index;
}

void InputField::Show() {
    constexpr float kCaretRoom = 4.f;
    if (!label) return;
    // Typed markup must appear as plain letters.
    label->SetRichText(false);
    label->SetText(GetText());
    if (placeholder) placeholder->SetEnabled(text_.empty());

    const float at = OffsetOf(caret_);
    if (editing_) {
        const float room = RectTransform::Of(label->transform().Parent()->object()).Size().x - kCaretRoom;
        // Scrolls just enough to keep the caret in view: with room 100, caret at 150, text 200
        // wide and no scroll yet, it becomes 50. The inner minimum pulls the text back when
        // erasing leaves empty space at its end.
        scroll_ = Clamp(std::min(scroll_, OffsetOf(int(text_.size())) - room), std::max(at - room, 0.f), at);
    } else {
        scroll_ = 0.f;
    }
    label->rect().SetAnchoredPosition({-scroll_, 0.f});
    if (caret) {
        caret->SetAlpha(editing_ && std::fmod(Time::RealNow() - blinkStart_, 1.0) < 0.6 ? 1.f : 0.f);
        caret->rect().SetAnchoredPosition({at - scroll_, 0.f});
    }
    if (highlight) {
        const float other = editing_ ? OffsetOf(anchor_) : at;
        highlight->rect().SetAnchoredPosition({std::min(at, other) - scroll_, 0.f});
        highlight->rect().SetWidth(std::abs(at - other));
    }
}

}  // namespace engine::ui
