/*
 * Builds a list of rows by cloning a template row and keeps track of which one is selected. A row
 * learns its list and position when it is created, and a click on it goes back to the list's
 * Select. That moves the mark and then reports the position through onSelect.
 */
#include "shell/ui/UIList.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/ui/UIButton.h"

namespace KorvelStudios {

using namespace engine;

void UIListItem::OnCreate() {
    // The button is optional; a row without one just takes no clicks from here.
    if (const Ref<UIButton> button = object().Get<UIButton>()) button->onClick.Connect(this, &UIListItem::Click);
}

void UIListItem::Click() {
    if (!object().ActiveInHierarchy()) return;
    ++clickCount;
    if (list) list->Select(index);
}

void UIListItem::Setup(Ref<UIList> owner, int position) {
    list = owner;
    index = position;
}

void UIListItem::UpdateItem(const ui::Sprite& picture, std::string_view labelText, std::string_view descriptionText) {
    if (icon) {
        icon->SetSprite(picture);
        // Without a picture the image is switched off, as are the text fields below when their
        // text is empty.
        icon->SetEnabled(bool(picture));
    }
    for (const auto& [field, text] : {std::pair(label, labelText), std::pair(description, descriptionText)}) {
        if (!field) continue;
        field->SetText(text);
        field->SetEnabled(!text.empty());
    }
}

void UIListItem::SetSelected(bool value) {
    if (selectedMark) selectedMark->SetActive(value);
}

UIListItem& UIList::CreateItem() {
    SceneObject& row = Clone(itemRef->object(), content);
    UIListItem& item = *row.Get<UIListItem>();
    // The size before the row is added is its position: the first row gets 0.
    item.Setup(this, int(items.size()));
    items.emplace_back(item);
    // Comes last, so that the row is already set up and listed when it is switched on.
    row.SetActive(true);
    return item;
}

UIListItem& UIList::AddItemList(const ui::Sprite& icon, std::string_view label, std::string_view description) {
    UIListItem& item = CreateItem();
    item.UpdateItem(icon, label, description);
    return item;
}

UIListItem& UIList::AddItemList(std::string_view label, std::string_view description) {
    return AddItemList(ui::Sprite(), label, description);
}

void UIList::DestroyItems() {
    // The list is emptied before the loop starts, so code that runs while the rows are switched
    // off finds no old rows in it.
    for (const Ref<UIListItem>& item : std::exchange(items, {})) {
        if (!item) continue;
        // Destruction comes after drawing, and the rows that replace these must not be seen below them.
        item->object().SetActive(false);
        Destroy(item->object());
    }
    // The old position would otherwise mark a row of the next filling.
    selected = -1;
}

void UIList::SetSelectedItem(int index) {
    // The old mark has to go before `selected` changes, because MarkSelected works on the current
    // position.
    MarkSelected(false);
    selected = index;
    MarkSelected(true);
}

void UIList::SetSelectedNone() {
    SetSelectedItem(-1);
}

// The path for a click: it reports the choice, while SetSelectedItem only moves the mark. A list
// that is switched off ignores it.
void UIList::Select(int index) {
    if (!object().ActiveSelf()) return;
    SetSelectedItem(index);
    onSelect(index);
}

void UIList::OnDisable() {
    if (destroyItemsOnDisable) DestroyItems();
}

void UIList::MarkSelected(bool value) {
    // The checks let -1 stand for no selection and also skip a position past the end, such as 3 in
    // a list of three, or a row that is gone.
    if (selected >= 0 && selected < int(items.size()) && items[selected]) items[selected]->SetSelected(value);
}

}  // namespace KorvelStudios
