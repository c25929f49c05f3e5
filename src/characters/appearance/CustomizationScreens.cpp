/*
 * Lets the player try looks on the shop's avatar, buy or wear them, and puts the saved look back
 * when a screen closes. The screens share one canvas: each opening first closes every screen, then
 * takes the avatar's parts from the canvas and connects its ButtonGetItem to the canvas's signal.
 * Stepping changes only indexes and what the avatar shows; choices go into the profile in
 * ButtonGetItem, which also calls GameMain::Save. The category buttons choose the screen, and the
 * canvas hides those garment buttons for which the avatar has nothing.
 */
#include "characters/appearance/CustomizationScreens.h"

#include <cmath>

#include "characters/appearance/ClothesShop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/profile/GameMain.h"
#include "shell/ui/ColorPicker.h"

namespace KorvelStudios {

using namespace engine;

namespace {

Ref<CharacterCustomizationShopCamera> ShopCamera() {
    const auto& shop = CharacterCustomizationShopManager::Instance;
    return shop ? shop->cameraShop : nullptr;
}

void MoveCamera(const char* preset) {
    if (const Ref<CharacterCustomizationShopCamera> camera = ShopCamera()) camera->SetPreset(preset);
}

}  // namespace

// ---- Shared ----

Ref<CharacterCustomizationUI> CustomizationScreen::Canvas() {
    return CharacterCustomizationUI::Instance;
}

void CustomizationScreen::Open() {
    if (Canvas()) {
        // Closing covers this screen too and must come first, because Hide clears the signal:
        // connected earlier, ButtonGetItem would be dropped at once. It also lowers showingScreen,
        // so the flag is raised last.
        Canvas()->CloseScreens();
        Canvas()->OnGetItemButton.Connect(this, &CustomizationScreen::ButtonGetItem);
    }
    showingScreen = true;
}

void CustomizationScreen::Hide() {
    object().SetActive(false);
    // Drops every listener, not just this screen's. That fits because Open closes all screens
    // before it connects one.
    if (Canvas()) Canvas()->OnGetItemButton.Clear();
}

// Draws what the calling UpdateUI has just put in IsPurchased, currentPrice and isSelected. Either
// the price and the buy button show, or the select button does. A price of 0 or less reads as
// free.
void CustomizationScreen::ShowSharedDisplay() const {
    const Ref<CharacterCustomizationUI> canvas = Canvas();
    if (!canvas) return;
    if (canvas->priceLabel) {
        canvas->priceLabel->object().SetActive(!IsPurchased);
        canvas->priceLabel->SetText(currentPrice <= 0 ? std::string("Grátis") : fmt::format("{0}", currentPrice));
    }
    if (canvas->SelectButton) canvas->SelectButton->object().SetActive(IsPurchased);
    if (canvas->PurchaseButton) canvas->PurchaseButton->object().SetActive(!IsPurchased);
    if (canvas->SelectedIndicator) canvas->SelectedIndicator->SetActive(isSelected);
}

void CustomizationScreen::StepIndex(int& index, int by, int count) {
    if (count <= 0) return;
    // The index moves before ReloadItems, since the garment screen's version reads the skin of the
    // item now under the index. Reloading before Preview takes the last try-on off again, so
    // previews don't add up.
    index = Wrap(index + by, count);
    ReloadItems();
    Preview();
}

int CustomizationScreen::Wrap(int index, int count) {
    if (count <= 0) return 0;
    // Rounds down where % would round towards zero, so a step back from the first entry lands on
    // the last: for -1 of 5, floor(-0.2) is -1 and -1 + 5 gives 4, while 5 of 5 gives 0. The 0 for
    // an empty list is no valid index, so callers check for that case themselves.
    const float i = float(index), n = float(count);
    return int(i - std::floor(i / n) * n);
}

// Takes the money only when it covers the whole price, and otherwise changes nothing. Handing over
// the goods and saving are left to the caller.
bool CustomizationScreen::Pay(int price) {
    const int money = GameMain::PlayerMoney();
    if (money < price) return false;
    GameMain::SetPlayerMoney(money - price);
    return true;
}

// ---- Garments ----

Ref<CharacterCustomizationItemObject> CharacterCustomizationItemUI::Previewed() const {
    if (itemObjects.empty()) return {};
    return itemObjects[std::size_t(Wrap(indexSelectedItem, int(itemObjects.size())))];
}

std::string CharacterCustomizationItemUI::currentSkinSelectedID() const {
    const Ref<CharacterCustomizationItemObject> item = Previewed();
    if (!item || item->skins.empty()) return "";
    return item->skins[std::size_t(Wrap(indexSelectedSkin, int(item->skins.size())))].skinId;
}

// Closing the other screens can put back the saved gender, and with it another avatar: the list is taken after.

void CharacterCustomizationItemUI::ShowScreen(const ItemSubCategory& subCategory) {
    if (!subCategory) return;
    Open();
    const Ref<CharacterCustomization> look = Canvas() ? Canvas()->characterCustomization : nullptr;
    // Without an avatar the list is empty, and ShowList closes the screen again. The main category
    // goes along so that items from its other shelves can be hidden too.
    ShowList(look ? look->GetItemsBySubCategory(subCategory) : Items(), subCategory->mainCategory);
}

void CharacterCustomizationItemUI::ShowScreen(const ItemCategory& category) {
    if (!category) return;
    Open();
    const Ref<CharacterCustomization> look = Canvas() ? Canvas()->characterCustomization : nullptr;
    ShowList(look ? look->GetItemsByCategory(category) : Items(), category);
}

void CharacterCustomizationItemUI::ShowList(Items items, const ItemCategory& category) {
    itemObjects = std::move(items);
    others_.clear();
    // CloseScreen takes back what Open did: it drops the connection and lowers showingScreen. As
    // the list is already empty, it has no item to reload.
    if (itemObjects.empty()) return CloseScreen();
    // others_ gets the rest of the category: if this shelf lists 3 of 8 garments, the other 5. One
    // of them may be worn and would otherwise show together with the previewed one.
    for (const Ref<CharacterCustomizationItemObject>& item :
         itemObjects.front()->characterCustomization->GetItemsByCategory(category))
        if (std::ranges::find(itemObjects, item) == itemObjects.end()) others_.push_back(item);
    // Starts at the worn item and its saved skin. If nothing on the list is worn, the first item
    // and its first skin stand.
    indexSelectedItem = indexSelectedSkin = 0;
    for (std::size_t i = 0; i < itemObjects.size(); ++i) {
        itemObjects[i]->isPreviewOnStore = true;
        if (itemObjects[i]->isSelectedOnCategory) {
            indexSelectedItem = int(i);
            indexSelectedSkin = itemObjects[i]->GetSelectedSkinIndex();
        }
    }
    Preview();
    object().SetActive(true);
}

void CharacterCustomizationItemUI::UpdateItems() {
    const Ref<CharacterCustomizationItemObject> previewed = Previewed();
    if (!previewed) return;
    for (const Ref<CharacterCustomizationItemObject>& item : itemObjects)
        if (item != previewed) item->SetObjectActive(false);
    for (const Ref<CharacterCustomizationItemObject>& item : others_) item->SetObjectActive(false);
    previewed->ApplySkinToMaterial(currentSkinSelectedID());
    previewed->SetObjectActive(true);
}

void CharacterCustomizationItemUI::UpdateUI() {
    const Ref<CharacterCustomizationItemObject> item = Previewed();
    if (!item) return;
    const std::string skin = currentSkinSelectedID();
    // An owned item in a locked skin still counts as not purchased, so the buy button comes up
    // with that skin's price.
    IsPurchased = item->isPurchasedItem() && item->isSkinUnlocked(skin);
    currentPrice = item->GetPrice(skin);
    isSelected = item->IsSelectedItemAndSkin(skin);
    ShowSharedDisplay();
    const bool steps = item->skins.size() > 1;
    if (nextSkinButton) nextSkinButton->SetActive(steps);
    if (prevSkinButton) prevSkinButton->SetActive(steps);
}

void CharacterCustomizationItemUI::Step(int by) {
    StepIndex(indexSelectedItem, by, int(itemObjects.size()));
}

void CharacterCustomizationItemUI::ReloadItems() {
    for (const Ref<CharacterCustomizationItemObject>& item : itemObjects) item->LoadCustomizations();
    // Loading has put the item back in its saved skin, and the index follows it, so a skin index
    // from the item left behind does not carry over.
    if (const Ref<CharacterCustomizationItemObject> item = Previewed())
        indexSelectedSkin = item->GetSelectedSkinIndex();
}

void CharacterCustomizationItemUI::StepSkin(int by) {
    const Ref<CharacterCustomizationItemObject> item = Previewed();
    if (!item || item->skins.empty()) return;
    // Does not go through StepIndex: the ReloadItems there would set indexSelectedSkin back to the
    // saved skin and undo the step.
    indexSelectedSkin = Wrap(indexSelectedSkin + by, int(item->skins.size()));
    Preview();
}

void CharacterCustomizationItemUI::NextItemSkin() {
    StepSkin(1);
}

void CharacterCustomizationItemUI::PrevItemSkin() {
    StepSkin(-1);
}

void CharacterCustomizationItemUI::ButtonGetItem() {
    if (!showingScreen) return;
    UpdateUI();
    const Ref<CharacterCustomizationItemObject> item = Previewed();
    if (!item) return;
    const std::string skin = currentSkinSelectedID();
    if (IsPurchased) {
        item->SetSelectedItemOnCategory();
        item->SetSkinSelected(skin);
    } else if (Pay(currentPrice)) {
        // Covers a new item as well as a new skin of an owned one. If Pay refuses, nothing is
        // bought, and the UpdateUI below shows the price again.
        item->PurchaseItem(skin);
    }
    GameMain::Save();
    UpdateUI();
}

void CharacterCustomizationItemUI::CloseScreen() {
    Hide();
    // Until the screen first opens there is nothing of its own to put back.
    if (!itemObjects.empty()) {
        // UpdateItems had hidden the others, so both lists are loaded again. The lists are kept
        // afterwards, and since Open closes this screen too, a second ShowScreen first puts back
        // the old list and only then takes the new one.
        for (const Ref<CharacterCustomizationItemObject>& item : itemObjects) {
            item->isPreviewOnStore = false;
            item->LoadCustomizations();
        }
        for (const Ref<CharacterCustomizationItemObject>& item : others_) item->LoadCustomizations();
        // A reloaded item that is not worn can bring back one that a worn dress hides.
        if (const Ref<CharacterCustomization> look = itemObjects.front()->characterCustomization)
            look->ResolveCategoryPriorities();
    }
    showingScreen = false;
}

template <class Screen>
void CustomizationScreen::ShowPicker(Screen& screen, Color color) {
    if (!screen.colorPicker) return;
    screen.colorPicker->OnColorChange.Connect(&screen, &Screen::OnSetColor);
    screen.colorPicker->object().SetActive(true);
    screen.colorPicker->SetColor(color);
}

void CustomizationScreen::HidePicker(const Ref<ColorPicker>& picker, Component& screen) {
    if (!picker) return;
    picker->OnColorChange.Disconnect(&screen);
    picker->object().SetActive(false);
}

// ---- Hair ----

std::string CharacterCustomizationHairUI::currentHairSelectedID() const {
    if (!customizationHair || customizationHair->hairList.empty()) return "";
    return customizationHair->hairList[std::size_t(Wrap(indexSelectedHair, int(customizationHair->hairList.size())))]
        .hairId;
}

void CharacterCustomizationHairUI::ShowScreen() {
    Open();
    const Ref<CharacterCustomization> look = Canvas() ? Canvas()->characterCustomization : nullptr;
    if (!look || !look->hair) return CloseScreen();
    customizationHair = look->hair;
    indexSelectedHair = customizationHair->GetIndexOfSelectedHair();
    color_ = customizationHair->selectedColor;
    Preview();
    object().SetActive(true);
    // Has to come after Open, whose closing of all screens hides the picker and cuts this
    // connection.
    ShowPicker(*this, customizationHair->selectedColor);
}

void CharacterCustomizationHairUI::UpdateItems() {
    if (customizationHair) customizationHair->ApplyHair(indexSelectedHair, color_);
}

void CharacterCustomizationHairUI::UpdateUI() {
    if (!customizationHair || customizationHair->hairList.empty()) return;
    IsPurchased = customizationHair->IsPurchased(indexSelectedHair);
    currentPrice = customizationHair->GetPrice(indexSelectedHair);
    // Style and colour must both match: the worn hair in another colour shows as not selected, and
    // pressing the button then keeps the new colour.
    isSelected = customizationHair->GetIndexOfSelectedHair() == indexSelectedHair &&
                 SameColor(color_, customizationHair->selectedColor);
    ShowSharedDisplay();
}

void CharacterCustomizationHairUI::Step(int by) {
    // StepIndex loads the saved hair again but leaves color_ alone, so a colour being tried
    // carries over to the next style.
    if (customizationHair) StepIndex(indexSelectedHair, by, int(customizationHair->hairList.size()));
}

void CharacterCustomizationHairUI::ReloadItems() {
    if (customizationHair) customizationHair->LoadCustomizations();
}

void CharacterCustomizationHairUI::ButtonGetItem() {
    if (!showingScreen || !customizationHair) return;
    UpdateUI();
    if (IsPurchased)
        customizationHair->SaveSelectHair(indexSelectedHair);
    else if (Pay(currentPrice))
        customizationHair->PurchaseHair(indexSelectedHair);
    // Kept whether or not the hair is his: the colour is a choice of its own.
    customizationHair->SaveColor(color_);
    GameMain::Save();
    UpdateUI();
}

void CharacterCustomizationHairUI::CloseScreen() {
    Hide();
    HidePicker(colorPicker, *this);
    ReloadItems();
    showingScreen = false;
}

// ---- Skin ----

void CharacterCustomizationSkinUI::ShowScreen() {
    Open();
    const Ref<CharacterCustomization> look = Canvas() ? Canvas()->characterCustomization : nullptr;
    if (!look || !look->skin) return CloseScreen();
    customizationskin = look->skin;
    indexSelectedSkin = customizationskin->GetIndexOfSelectedSkin();
    Preview();
    object().SetActive(true);
}

void CharacterCustomizationSkinUI::UpdateItems() {
    if (customizationskin && !customizationskin->skins.empty())
        customizationskin->ApplySkinToMaterial(indexSelectedSkin);
}

void CharacterCustomizationSkinUI::UpdateUI() {
    if (!customizationskin || customizationskin->skins.empty()) return;
    // Skin tones cost nothing, so each counts as owned: the select button shows, and ButtonGetItem
    // saves without calling Pay.
    IsPurchased = true;
    currentPrice = 0;
    isSelected = customizationskin->IsSelected(indexSelectedSkin);
    ShowSharedDisplay();
}

void CharacterCustomizationSkinUI::Step(int by) {
    if (customizationskin) StepIndex(indexSelectedSkin, by, int(customizationskin->skins.size()));
}

void CharacterCustomizationSkinUI::ReloadItems() {
    if (customizationskin) customizationskin->LoadCustomizations();
}

void CharacterCustomizationSkinUI::ButtonGetItem() {
    if (!showingScreen || !customizationskin) return;
    UpdateUI();
    customizationskin->SaveSelected(indexSelectedSkin);
    GameMain::Save();
    UpdateUI();
}

void CharacterCustomizationSkinUI::CloseScreen() {
    Hide();
    ReloadItems();
    showingScreen = false;
}

// ---- Eyes ----

void CharacterCustomizationEyeUI::ShowScreen() {
    Open();
    const Ref<CharacterCustomization> look = Canvas() ? Canvas()->characterCustomization : nullptr;
    if (!look || !look->eye) return CloseScreen();
    // Must follow Open: that closes this screen as well, and its CloseScreen sends the camera to
    // "fullbody". SetPreset stops that move and starts this one.
    MoveCamera("face");
    customizationEye = look->eye;
    color_ = customizationEye->selectedColor;
    Preview();
    object().SetActive(true);
    ShowPicker(*this, customizationEye->selectedColor);
}

void CharacterCustomizationEyeUI::UpdateItems() {
    if (customizationEye) customizationEye->ApplyColorToMaterial(color_);
}

void CharacterCustomizationEyeUI::UpdateUI() {
    if (!customizationEye) return;
    IsPurchased = true;
    currentPrice = 0;
    isSelected = customizationEye->IsSelected(color_);
    ShowSharedDisplay();
}

void CharacterCustomizationEyeUI::ReloadItems() {
    if (customizationEye) customizationEye->LoadCustomizations();
}

void CharacterCustomizationEyeUI::ButtonGetItem() {
    if (!showingScreen || !customizationEye) return;
    UpdateUI();
    customizationEye->SaveColor(color_);
    GameMain::Save();
    UpdateUI();
}

void CharacterCustomizationEyeUI::CloseScreen() {
    Hide();
    HidePicker(colorPicker, *this);
    MoveCamera("fullbody");
    ReloadItems();
    showingScreen = false;
}

// ---- Gender ----

void CharacterCustomizationGenderUI::ShowScreen() {
    Open();
    // The index is the enum's number. This needs the two genders to be 0 and 1, as Step wraps at
    // 2.
    indexSelectedGender = int(CharacterCustomizationShopManager::GetSavedGender());
    Preview();
    object().SetActive(true);
}

void CharacterCustomizationGenderUI::UpdateItems() {
    // SetGender brings the other avatar on stage and registers it with the canvas, while the
    // profile keeps its gender until SaveGender.
    if (Canvas() && Canvas()->shopManager) Canvas()->shopManager->SetGender(CharacterGender(indexSelectedGender));
}

void CharacterCustomizationGenderUI::UpdateUI() {
    IsPurchased = true;
    currentPrice = 0;
    isSelected = indexSelectedGender == int(CharacterCustomizationShopManager::GetSavedGender());
    ShowSharedDisplay();
}

void CharacterCustomizationGenderUI::Step(int by) {
    indexSelectedGender = Wrap(indexSelectedGender + by, 2);
    Preview();
}

void CharacterCustomizationGenderUI::ButtonGetItem() {
    if (!showingScreen) return;
    UpdateUI();
    if (Canvas() && Canvas()->shopManager) Canvas()->shopManager->SaveGender();
    GameMain::Save();
    UpdateUI();
}

void CharacterCustomizationGenderUI::CloseScreen() {
    object().SetActive(false);
    // CloseScreens calls here whenever a screen opens; without this check each of those calls
    // would load the avatar anew. If the screen was open, Load drops a gender that was tried but
    // not saved.
    if (!showingScreen) return;
    if (Canvas()) Canvas()->OnGetItemButton.Clear();
    if (Canvas() && Canvas()->shopManager) Canvas()->shopManager->Load();
    showingScreen = false;
}

// ---- Category buttons ----

void CharacterCustomizationButtonSelector::Start() {
    if (const Ref<ui::Button> button = object().Get<ui::Button>())
        button->onClick.Connect(this, &CharacterCustomizationButtonSelector::OnClick);
    if (!img) img = object().Get<ui::Image>();
    TurnOffColor();
}

void CharacterCustomizationButtonSelector::OnClick() {
    const Ref<CharacterCustomizationUI> canvas = CharacterCustomizationUI::Instance;
    if (!canvas) return;
    using enum SelectorType;
    switch (selectorType) {
        case CategoryItem:
            if (!canvas->characterCustomizationItemUI) break;
            if (subCategory)
                canvas->characterCustomizationItemUI->ShowScreen(subCategory);
            else if (category)
                canvas->characterCustomizationItemUI->ShowScreen(category);
            break;
        case Gender: canvas->ShowGenderUI(); break;
        case SkinColor: canvas->ShowSkinUI(); break;
        case Hair: canvas->ShowHairUI(); break;
        case Eye: canvas->ShowEyeUI(); break;
    }
    // Turns the colour of every button off, so this one is lit only afterwards. A screen that
    // switched the avatar may also have changed which buttons belong in the list.
    canvas->UpdateListItems();
    TurnOnColor();
}

void CharacterCustomizationButtonSelector::TurnOnColor() {
    if (img) img->SetColor(kOn);
}

void CharacterCustomizationButtonSelector::TurnOffColor() {
    if (img) img->SetColor(kOff);
}

// ---- The canvas ----

void CharacterCustomizationUI::OnCreate() {
    Instance = this;
    canvasGroup = object().Get<ui::CanvasGroup>();
    // Both buttons run the same handler; a screen's ButtonGetItem tells buying from wearing by
    // IsPurchased.
    if (PurchaseButton) PurchaseButton->onClick.Connect(this, &CharacterCustomizationUI::OnClick_GetItemButton);
    if (SelectButton) SelectButton->onClick.Connect(this, &CharacterCustomizationUI::OnClick_GetItemButton);
    // Inactive buttons are included because UpdateListItems hides and shows them. The list is
    // taken once, so buttons added later are not in it.
    if (ItemsListContent)
        buttonSelectors =
            ItemsListContent->object().GetAllInChildren<CharacterCustomizationButtonSelector>(Inactive::Include);
}

void CharacterCustomizationUI::SetCanvasEnabled(bool enabled) {
    if (!canvasGroup) return;
    // The object stays active and only turns invisible, so its screens can still be reached. With
    // raycasts left on, an unseen canvas would catch clicks meant for what lies behind it.
    canvasGroup->SetAlpha(enabled ? 1.f : 0.f);
    canvasGroup->SetBlocksRaycasts(enabled);
}

void CharacterCustomizationUI::RegisterCharacter(Ref<CharacterCustomization> customization) {
    characterCustomization = customization;
    UpdateListItems();
}

void CharacterCustomizationUI::UpdateListItems() {
    if (!characterCustomization) return;
    for (const Ref<CharacterCustomizationButtonSelector>& button : buttonSelectors) {
        // Shown first, then hidden if the avatar has no garment for it: a model without hats loses
        // the hat button, which returns when one with hats is registered. The buttons for gender,
        // skin, hair and eyes stay visible.
        button->object().SetActive(true);
        if (button->selectorType == CharacterCustomizationButtonSelector::SelectorType::CategoryItem) {
            if (button->subCategory)
                button->object().SetActive(!characterCustomization->GetItemsBySubCategory(button->subCategory).empty());
            else if (button->category)
                button->object().SetActive(!characterCustomization->GetItemsByCategory(button->category).empty());
        }
        button->TurnOffColor();
    }
}

void CharacterCustomizationUI::CloseScreens() {
    if (characterCustomizationItemUI) characterCustomizationItemUI->CloseScreen();
    if (CharacterCustomizationHairUI) CharacterCustomizationHairUI->CloseScreen();
    if (CharacterCustomizationSkinUI) CharacterCustomizationSkinUI->CloseScreen();
    if (CharacterCustomizationEyeUI) CharacterCustomizationEyeUI->CloseScreen();
    // Comes last, since its Load can change the avatar: the screens above have by then restored
    // the one they were showing.
    if (CharacterCustomizationGenderUI) CharacterCustomizationGenderUI->CloseScreen();
}

void CharacterCustomizationUI::ShowGenderUI() {
    if (CharacterCustomizationGenderUI) CharacterCustomizationGenderUI->ShowScreen();
}

void CharacterCustomizationUI::ShowSkinUI() {
    if (CharacterCustomizationSkinUI) CharacterCustomizationSkinUI->ShowScreen();
}

void CharacterCustomizationUI::ShowHairUI() {
    if (CharacterCustomizationHairUI) CharacterCustomizationHairUI->ShowScreen();
}

void CharacterCustomizationUI::ShowEyeUI() {
    if (CharacterCustomizationEyeUI) CharacterCustomizationEyeUI->ShowScreen();
}

}  // namespace KorvelStudios
