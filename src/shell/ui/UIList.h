#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/ui/Sprite.h"
#include "shell/ui/UIPanel.h"

namespace KorvelStudios {

class UIList;

/// A row of a UIList. Its object needs a UIButton.
class UIListItem : public engine::Component {
public:
    engine::Ref<engine::ui::Image> icon;  ///< this and the texts are optional
    engine::Ref<engine::ui::Text> label, description;
    engine::Ref<engine::SceneObject> selectedMark;  ///< optional: shown on the selected row
    engine::Ref<UIList> list;
    int index = 0;
    int clickCount = 0;

    void Click();
    void Setup(engine::Ref<UIList> owner, int position);
    /// Whatever is given empty is hidden.
    void UpdateItem(const engine::ui::Sprite& picture, std::string_view labelText, std::string_view descriptionText);
    void SetSelected(bool value);

protected:
    void OnCreate() override;
};

/// A screen that makes its rows from a template and reports which was picked.
class UIList : public UIPanel {
public:
    engine::Ref<engine::Transform> content;
    engine::Ref<UIListItem> itemRef;  ///< on an inactive object
    bool destroyItemsOnDisable = false;
    int selected = 0;  ///< -1 for none
    std::vector<engine::Ref<UIListItem>> items;
    engine::Signal<int> onSelect;

    UIListItem& CreateItem();
    UIListItem& AddItemList(const engine::ui::Sprite& icon, std::string_view label, std::string_view description);
    UIListItem& AddItemList(std::string_view label, std::string_view description = {});
    void DestroyItems();
    void SetSelectedItem(int index);
    void SetSelectedNone();
    /// Does nothing while the list's object is switched off.
    void Select(int index);

protected:
    void OnDisable() override;

private:
    void MarkSelected(bool value);
};

}  // namespace KorvelStudios
