#pragma once

#include "engine/core/SceneObject.h"

namespace KorvelStudios {

/// The screen on which the player leafs through the characters. The candidate is his only once he selects it.
class CharacterSelectorUI : public engine::Component {
public:
    static inline engine::Ref<CharacterSelectorUI> instance;

    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::SceneObject> selectButton, selectedIndicator;
    /// Each has a child "ison" with a canvas group, which marks the candidate's gender.
    engine::Ref<engine::SceneObject> femaleButton, maleButton;
    engine::Ref<engine::SceneObject> exitButton;
    bool closeOnSelect = false;

    int selectedIndex = 0;
    bool isFemale = false;
    bool isOpenUI = false;

    void Open();
    void OpenNewGame();
    void Close();
    /// Leaves the main menu closed.
    void CloseWithoutNotificate();

    void SwitchToFemale() { Show(true, selectedIndex); }
    void SwitchToMale() { Show(false, selectedIndex); }
    void NextCharacter() { Show(isFemale, selectedIndex + 1); }
    void PreviousCharacter() { Show(isFemale, selectedIndex - 1); }
    void SelectCharacter();
    void UpdateUI();

private:
    void OnCreate() override;
    void Show(bool female, int index);
};

}  // namespace KorvelStudios
