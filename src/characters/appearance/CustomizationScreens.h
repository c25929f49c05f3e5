#pragma once

#include <vector>

#include "characters/appearance/CharacterCustomization.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"
#include "engine/ui/Forward.h"

namespace KorvelStudios {

class CharacterCustomizationShopManager;
class CharacterCustomizationUI;
class ColorPicker;

/// What every screen of the clothes shop shares: the preview's price, whether it is owned, and whether it is what the
/// avatar wears.
class CustomizationScreen : public engine::Component {
public:
    bool IsPurchased = false;
    int currentPrice = 0;
    bool isSelected = false;
    bool showingScreen = false;

    virtual void CloseScreen() = 0;
    virtual void UpdateItems() = 0;
    virtual void UpdateUI() = 0;
    /// The previous and next buttons: the preview moves by one, round at either end.
    void NextItem() { Step(1); }
    void PrevItem() { Step(-1); }
    virtual void ReloadItems() = 0;
    /// The confirm button: buys or selects, then saves.
    virtual void ButtonGetItem() = 0;

protected:
    /// Moves the preview by `by`; a screen without a list has nothing to move.
    virtual void Step(int /*by*/) {}
    /// Moves `index` by `by` round a list of `count`, then tries the new one on; nothing for an empty list.
    void StepIndex(int& index, int by, int count);
    /// Tries the preview on and shows its price and state.
    void Preview() {
        UpdateItems();
        UpdateUI();
    }
    static engine::Ref<CharacterCustomizationUI> Canvas();
    /// Closes every screen, then listens to the confirm button.
    void Open();
    void Hide();
    /// The price, the pair of confirm buttons and the selected mark.
    void ShowSharedDisplay() const;
    /// Brings `index` round into 0..count-1 from either end.
    static int Wrap(int index, int count);
    /// Pays through the game's books. False, and nothing paid, with too little money.
    static bool Pay(int price);
    /// Shows the picker at `color` with `screen` listening to it; the picker's first event previews the colour.
    template <class Screen>
    static void ShowPicker(Screen& screen, engine::Color color);
    /// Hides the picker and drops the screen's listeners.
    static void HidePicker(const engine::Ref<ColorPicker>& picker, engine::Component& screen);
};

/// A screen with a colour picker: the picked colour is tried on at once.
class ColouredCustomizationScreen : public CustomizationScreen {
public:
    engine::Ref<ColorPicker> colorPicker;

    void OnSetColor(engine::Color color) {
        color_ = color;
        Preview();
    }
    engine::Color CurrentColor() const { return color_; }

protected:
    engine::Color color_;
};

/// Garments of one category or sub-category, each in its colours.
class CharacterCustomizationItemUI : public CustomizationScreen {
public:
    int indexSelectedItem = 0;
    std::vector<engine::Ref<CharacterCustomizationItemObject>> itemObjects;
    int indexSelectedSkin = 0;
    engine::Ref<engine::SceneObject> nextSkinButton, prevSkinButton;

    std::string currentSkinSelectedID() const;
    void ShowScreen(const ItemSubCategory& subCategory);
    void ShowScreen(const ItemCategory& category);
    void CloseScreen() override;
    void UpdateItems() override;
    void UpdateUI() override;
    void ReloadItems() override;
    void ButtonGetItem() override;
    void NextItemSkin();
    void PrevItemSkin();

private:
    using Items = std::vector<engine::Ref<CharacterCustomizationItemObject>>;
    void ShowList(Items items, const ItemCategory& category);
    void Step(int by) override;
    void StepSkin(int by);
    engine::Ref<CharacterCustomizationItemObject> Previewed() const;
    /// Items of the same category on other shelves: out of sight while one of this shelf is tried on.
    std::vector<engine::Ref<CharacterCustomizationItemObject>> others_;
};

/// Hair styles and their colour.
class CharacterCustomizationHairUI : public ColouredCustomizationScreen {
public:
    int indexSelectedHair = 0;
    engine::Ref<CharacterCustomizationHair> customizationHair;

    std::string currentHairSelectedID() const;
    void ShowScreen();
    void CloseScreen() override;
    void UpdateItems() override;
    void UpdateUI() override;
    void ReloadItems() override;
    void ButtonGetItem() override;

private:
    void Step(int by) override;
};

/// Skin tones.
class CharacterCustomizationSkinUI : public CustomizationScreen {
public:
    int indexSelectedSkin = 0;
    engine::Ref<CharcterCustomizationSkin> customizationskin;

    void ShowScreen();
    void CloseScreen() override;
    void UpdateItems() override;
    void UpdateUI() override;
    void ReloadItems() override;
    void ButtonGetItem() override;

private:
    void Step(int by) override;
};

/// The colour of the eyes, seen close up.
class CharacterCustomizationEyeUI : public ColouredCustomizationScreen {
public:
    engine::Ref<CharacterCustomizationEye> customizationEye;

    void ShowScreen();
    void CloseScreen() override;
    void UpdateItems() override;
    void UpdateUI() override;
    void ReloadItems() override;
    void ButtonGetItem() override;
};

/// The man or the woman.
class CharacterCustomizationGenderUI : public CustomizationScreen {
public:
    int indexSelectedGender = 0;  ///< 0 male, 1 female

    void ShowScreen();
    void CloseScreen() override;
    void UpdateItems() override;
    void UpdateUI() override;
    void ReloadItems() override {}
    void ButtonGetItem() override;

private:
    void Step(int by) override;
};

/// One button of the shop's list of categories.
class CharacterCustomizationButtonSelector : public engine::Component {
public:
    enum class SelectorType { CategoryItem = 0, Gender = 1, SkinColor = 2, Hair = 3, Eye = 4 };
    static constexpr engine::Color kOff{15.f / 255.f, 53.f / 255.f, 118.f / 255.f, 1.f};
    static constexpr engine::Color kOn{35.f / 255.f, 144.f / 255.f, 255.f / 255.f, 1.f};

    SelectorType selectorType = SelectorType::CategoryItem;
    ItemCategory category;
    ItemSubCategory subCategory;
    engine::Ref<engine::ui::Image> img;

    void OnClick();
    void TurnOnColor();
    void TurnOffColor();

private:
    void Start() override;
};

/// The clothes shop's canvas: the category buttons, the five screens and the confirm pair they share.
class CharacterCustomizationUI : public engine::Component {
public:
    /// The last one made.
    static inline engine::Ref<CharacterCustomizationUI> Instance;

    engine::Ref<CharacterCustomization> characterCustomization;
    engine::Ref<CharacterCustomizationShopManager> shopManager;
    engine::Ref<engine::Transform> ItemsListContent;
    engine::Ref<CharacterCustomizationItemUI> characterCustomizationItemUI;
    engine::Ref<KorvelStudios::CharacterCustomizationHairUI> CharacterCustomizationHairUI;
    engine::Ref<KorvelStudios::CharacterCustomizationSkinUI> CharacterCustomizationSkinUI;
    engine::Ref<KorvelStudios::CharacterCustomizationEyeUI> CharacterCustomizationEyeUI;
    engine::Ref<KorvelStudios::CharacterCustomizationGenderUI> CharacterCustomizationGenderUI;
    engine::Ref<engine::ui::Button> PurchaseButton, SelectButton;
    engine::Ref<engine::SceneObject> SelectedIndicator;
    engine::Ref<engine::ui::Text> priceLabel;
    engine::Signal<> OnGetItemButton;
    std::vector<engine::Ref<CharacterCustomizationButtonSelector>> buttonSelectors;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;

    void SetCanvasEnabled(bool enabled);
    void RegisterCharacter(engine::Ref<CharacterCustomization> customization);
    void UpdateListItems();
    void UpdateUI() { UpdateListItems(); }
    void CloseScreens();
    void ShowGenderUI();
    void ShowSkinUI();
    void ShowHairUI();
    void ShowEyeUI();
    void OnClick_GetItemButton() { OnGetItemButton(); }

private:
    void OnCreate() override;
};

}  // namespace KorvelStudios
