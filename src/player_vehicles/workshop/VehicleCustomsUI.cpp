/*
 * Runs the workshop's menus: a stack of screens, a carousel and category buttons that open them,
 * and a buy bar that item screens share. Opening a screen closes the top one and pushes the new
 * one; going back closes the top and shows the one beneath, or leaves the store when no other is
 * left. What is on offer follows the current store's items, so Show sets the store before the
 * levels work out their options. The parts reach one another through static instances, claimed by
 * the first object created.
 */
#include "player_vehicles/workshop/VehicleCustomsUI.h"

#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "media_tools/files/TextureImporterUI.h"
#include "player_vehicles/customs/VehicleCustomsStore.h"
#include "shell/menu/GameUI.h"
#include "shell/profile/GameMain.h"
#include "shell/ui/UIDialog.h"
#include "shell/ui/UITopBar.h"

namespace KorvelStudios::Vehicles::Customs {

using namespace engine;

namespace {

// Seconds of real time
constexpr float kLabelPop = 0.5f, kHaloLoop = 2.5f;

bool DialogShows() {
    return UIDialog::instance && UIDialog::instance->ison;
}

void RefreshButtons() {
    if (VehicleCustomUIComponentsManager::instance) VehicleCustomUIComponentsManager::instance->UpdateUI();
}

// Null until Show has set a store; callers take that as having no items.
const VehicleCustomsManager::Items* StoreItems() {
    if (!VehicleCustomsUI::HasStore()) return nullptr;
    return &VehicleCustomsUI::instance->currentStore->customItens;
}

}  // namespace

// Screens

void VehicleCustomsUIPanel::Open() {
    // A screen opened before its object was ever active sets itself up first.
    EnsureCreated();
    UIPanel::Open();
    RefreshButtons();
}

void VehicleCustomsUIPanel::Close() {
    UIPanel::Close();
}

void VehicleCustomsUIPanel::Open(const std::string& /*identifier*/) {
    OpenNavigation();
}

// Shows a screen that is already on the stack, so it must not go through OpenNavigation, which
// would push it a second time.
void VehicleCustomsUIPanel::OpenWithoutNavigation() {
    EnsureCreated();
    UIPanel::Open();
    RefreshButtons();
}

// The stack calls back the plain Open(), which does the showing. Without a navigation object the
// screen stays closed and only the buttons are refreshed.
void VehicleCustomsUIPanel::OpenNavigation() {
    if (VehicleCustomsUINavigation::instance) VehicleCustomsUINavigation::instance->Open(*this);
    RefreshButtons();
}

// The qualified calls skip the overrides, so neither the first-time setup nor the button refresh
// runs here.
void VehicleCustomsUIPanel::OpenBase(bool value) {
    value ? UIPanel::Open() : UIPanel::Close();
}

// Root screen

void VehicleCustomsUI::OnCreate() {
    if (!instance) instance = this;
    // The carousel below would otherwise wait for the screen's first showing to take its place.
    for (const auto& carousel : object().GetAllInChildren<VehicleCustomsSelectOpUI>(Inactive::Include))
        carousel->Claim();
    if (panel) panel->object().SetActive(false);
}

bool VehicleCustomsUI::HasStore() {
    return instance && instance->currentStore;
}

// A missing store, an unknown key and an empty entry all come back as null, so callers need a
// single test.
Ref<CustomItem> VehicleCustomsUI::FindItem(const std::string& identifier) {
    const auto* items = StoreItems();
    if (!items) return nullptr;
    const auto item = items->find(identifier);
    return item == items->end() ? nullptr : item->second;
}

void VehicleCustomsUI::Show() {
    // Must come first: the option resets below look items up through currentStore, and without it
    // every option that has an identifier would count as unavailable.
    currentStore = VehicleCustomsStore::current;
    panel->Open();
    GameUI::ClearBackAction();
    GameUI::OnBackButtonPress = [self = Ref<VehicleCustomsUI>(this)] {
        if (self) self->BackButtonPress();
    };
    UITopBar::SetTopBarState(UITopBar::topBarType::MoneyBackPlayer);
    VehicleCustomsOrganizeOp::ResetOptionsOfChilds(transform());
    VehicleCustomsSelectOpUI::Reset();
    OnOpenUI();
    // Comes after the OnOpenUI listeners, so whatever they put on the buy bar is hidden again.
    HideBuyButton();
}

void VehicleCustomsUI::Hide() {
    if (panel) panel->Close();
}

void VehicleCustomsUI::BackButtonPress() {
    // Under a question the back key belongs to the dialog, and the screen that asked must stay.
    if (DialogShows()) return;
    // The skins' list lies over the paint screen, which stays.
    if (TextureImporterUI::instance && TextureImporterUI::instance->isOpen) return TextureImporterUI::instance->Close();
    if (VehicleCustomsUINavigation::instance) VehicleCustomsUINavigation::instance->Back();
}

// Too little money ends here with GameUI's message. A price of zero or less ends without a dialog
// and without running onConfirm, so a caller has to grant free goods itself.
void VehicleCustomsUI::RequestPurchase(int price, std::function<void()> onConfirm) {
    if (!GameUI::CheckMoneyWithMessage(price)) return;
    if (price <= 0) return;
    // A confirm button tapped again while the dialog fades out must not buy twice.
    auto answered = std::make_shared<bool>(false);
    // The flag lives behind a shared pointer because std::function may copy the closure, and all
    // copies must see the same answer. The first tap swaps in true and gets false back, so it goes
    // on; a second gets true and stops.
    UIDialog::RequestShowDialog(
        "Aviso", "Confirmar compra do item?", true,
        [self = Ref<VehicleCustomsUI>(this), price, answered, onConfirm = std::move(onConfirm)] {
            // Nothing is sold once the workshop is gone.
            if (!self || std::exchange(*answered, true)) return;
            // The item is handed over before the price is taken, and the save follows both, so it
            // records the goods together with the payment.
            if (onConfirm) onConfirm();
            GameMain::AddPlayerMoney(-price);
            VehicleCustomsStore::SaveGame();
            Log::Info(" o  item foi comprado com sucesso");
        });
}

// A state lights one of the four elements and switches the other three off, so callers need not
// clear the former state.
void VehicleCustomsUI::UpdateBuyButton(ShopState state) {
    buyButton->SetActive(state == ShopState::Shopping);
    installButton->SetActive(state == ShopState::Purchased);
    installedIndicator->SetActive(state == ShopState::Installed);
    UninstallButton->SetActive(state == ShopState::CanUninstall);
}

void VehicleCustomsUI::UpdatePriceLabel(bool enable, int price) {
    priceLabel->object().SetActive(enable);
    priceLabel->SetText(fmt::format("$ {}", price));
}

void VehicleCustomsUI::HideBuyButton() {
    for (const Ref<SceneObject>& element : {buyButton, installButton, installedIndicator, UninstallButton})
        element->SetActive(false);
    priceLabel->object().SetActive(false);
}

// Walks parent first. An inactive object ends its branch, so an active button under a hidden group
// is not collected. Results are appended to what `buttons` already holds.
void VehicleCustomsUI::GetButtons(Transform& target) {
    if (!target.object().ActiveSelf()) return;
    if (const auto button = target.object().Get<VehicleCustomsUIButton>()) buttons.push_back(button);
    for (Transform* child : target.Children()) GetButtons(*child);
}

// Navigation

void VehicleCustomsUINavigation::OnCreate() {
    if (!instance) instance = this;
}

void VehicleCustomsUINavigation::Start() {
    // Goes through the overload with a key so that the start screen is pushed and becomes the
    // bottom of the stack; the plain Open() would show it without pushing it.
    if (startPanel) startPanel->Open("");
}

void VehicleCustomsUINavigation::Open(VehicleCustomsUIPanel& target) {
    // The old top has to be read before the push, or the new screen would close itself.
    if (const auto top = lastPanel()) top->Close();
    panels.push_back(target);
    target.Open();
}

// With start, level and wheels on the stack, one call closes wheels and shows level again; with
// start alone it exits the store. Destroyed screens are dropped first, so that they neither count
// as a screen to return to nor get reopened.
void VehicleCustomsUINavigation::Back() {
    std::erase_if(panels, [](const auto& panel) { return !panel; });
    if (panels.size() < 2) {
        if (VehicleCustomsUI::HasStore()) VehicleCustomsUI::instance->currentStore->Exit();
        return;
    }
    const Ref<VehicleCustomsUIPanel> top = panels.back();
    // A level that is left goes back to its first usable option, so it does not reopen where the
    // player stopped.
    if (const auto level = top->object().Get<VehicleCustomsOrganizeOp>()) level->ResetOptions();
    top->Close();
    panels.erase(std::ranges::find(panels, top));
    // In a carousel level this override also hands the carousel back to that level.
    panels.back()->OpenWithoutNavigation();
}

// Carousel levels

bool VehicleCustomsOrganizeOp::Option::isAvaliable() {
    // Without an identifier the option stands for a plain screen or a deeper level, and having a
    // target is enough. This path returns the answer but leaves Avaliable untouched; ResetOptions
    // stores it.
    if (identifier.empty()) return bool(targetPanel);
    // Cleared before the lookups, so that each early return below leaves the flag false.
    Avaliable = false;
    const auto* items = StoreItems();
    if (!items) return false;
    const auto item = items->find(identifier);
    if (item == items->end() || !item->second) return false;
    return Avaliable = item->second->CanModify();
}

// Asks the options afresh instead of reading their flags, so a parent level can call it before
// this level has been reset. The search stops at the first hit, so later options keep their old
// flags.
bool VehicleCustomsOrganizeOp::canShow() {
    return std::ranges::any_of(options, [](Option& option) { return option.isAvaliable(); });
}

// Picks the first option that is both available and showable: with the first of three unavailable
// and the others usable, currentOption becomes 1. It stays -1 when none qualifies, and the
// carousel then has nothing to show.
void VehicleCustomsOrganizeOp::ResetOptions() {
    currentOption = -1;
    for (int i = 0; i < std::ssize(options); ++i) {
        Option& option = options[i];
        // canShow is worked out once per opening of the workshop: false without a target, true for
        // an ordinary screen, and for a deeper level whether that level has anything available.
        if (!initialized) {
            option.canShow = bool(option.targetPanel);
            if (option.targetPanel)
                if (const auto level = option.targetPanel->object().Get<VehicleCustomsOrganizeOp>())
                    option.canShow = level->canShow();
        }
        option.Avaliable = option.isAvaliable();
        if (currentOption < 0 && option.Avaliable && option.canShow) currentOption = i;
    }
    initialized = true;
}

void VehicleCustomsOrganizeOp::ResetOptionsOfChilds(Transform& parent) {
    for (const auto& level : parent.object().GetAllInChildren<VehicleCustomsOrganizeOp>(Inactive::Include)) {
        level->currentOption = -1;
        // Left set, this would make ResetOptions keep the canShow flags of the previous opening.
        level->initialized = false;
    }
    for (const auto& level : parent.object().GetAllInChildren<VehicleCustomsOrganizeOp>(Inactive::Include))
        level->ResetOptions();
}

void VehicleCustomsOrganizeOp::OnPanelCreate() {
    currentOption = -1;
    object().SetActive(false);
}

void VehicleCustomsOrganizeOp::Open(const std::string& /*identifier*/) {
    OpenNavigation();
    // SetOrganize also switches the carousel back on, through ShowOption, after SelectOption or a
    // category button has hidden it.
    if (VehicleCustomsSelectOpUI::instance) VehicleCustomsSelectOpUI::instance->SetOrganize(*this);
}

void VehicleCustomsOrganizeOp::OpenWithoutNavigation() {
    VehicleCustomsUIPanel::OpenWithoutNavigation();
    if (VehicleCustomsSelectOpUI::instance) VehicleCustomsSelectOpUI::instance->SetOrganize(*this);
}

// Carousel

void VehicleCustomsSelectOpUI::Claim() {
    // Runs twice, from the root screen and from OnCreate; the tests here make the second call
    // change nothing that is already set.
    if (!instance) instance = this;
    if (!effect_selected)
        if (const auto fx = transform().Find("select_fx")) effect_selected = fx->object().Get<ui::Image>();
}

void VehicleCustomsSelectOpUI::OnCreate() {
    Claim();
}

void VehicleCustomsSelectOpUI::SetOrganize(VehicleCustomsOrganizeOp& level) {
    organize = level;
    ShowOption();
}

// Searches inactive children too, since the carousel is switched off while an item screen is open.
// The level is reset before ShowOption, which displays whatever currentOption then holds.
void VehicleCustomsSelectOpUI::Reset() {
    if (!VehicleCustomsUI::instance) return;
    const auto carousel =
        VehicleCustomsUI::instance->object().GetInChildren<VehicleCustomsSelectOpUI>(Inactive::Include);
    if (!carousel) return;
    if (carousel->organize) carousel->organize->ResetOptions();
    carousel->ShowOption();
}

// Null covers a missing level, a currentOption of -1 and an index past the end. The pointer leads
// into the options vector, so it must not be kept across a change to that vector.
VehicleCustomsOrganizeOp::Option* VehicleCustomsSelectOpUI::Shown() const {
    if (!organize || organize->currentOption < 0 || organize->currentOption >= std::ssize(organize->options))
        return nullptr;
    return &organize->options[organize->currentOption];
}

void VehicleCustomsSelectOpUI::ShowOption() {
    VehicleCustomsOrganizeOp::Option* shown = Shown();
    if (!shown) return;
    // The halo's animations loop without end, so the old ones are stopped before another pair
    // starts on the same image.
    Tween::KillAll(Owner(object()));
    optionIcon->SetEnabled(bool(shown->icon));
    optionIcon->SetSprite(shown->icon);
    const Ref<Transform> label = currentOptionLabel->transform().Parent();
    label->SetLocalScale(Vec3(0.8f));
    Tween::Scale(label, 1.f, kLabelPop).SetEase(Ease::OutBack);
    object().SetActive(true);
    currentOptionLabel->SetText(shown->name);
    currentParentTitle->SetText(organize->title);
    if (!effect_selected) return;
    effect_selected->SetAlpha(1.f);
    const Ref<Transform> halo = effect_selected->transform();
    // The halo starts flat and opaque, then grows to full size while fading out. Both tweens last
    // kHaloLoop, which keeps size and fade in step on each round.
    halo->SetLocalScale({0.6f, 0.1f, 1.f});
    Tween::Scale(halo, kOne, kHaloLoop).SetLoops(-1);
    Tween::Fade(effect_selected, 0.f, kHaloLoop).SetLoops(-1);
}

void VehicleCustomsSelectOpUI::SelectOption() {
    VehicleCustomsOrganizeOp::Option* shown = Shown();
    if (block_input || !shown || !shown->canShow || !shown->targetPanel) return;
    // Hidden before the target opens, because a deeper level switches the carousel on again in its
    // own Open. Hiding it afterwards would leave that level without one.
    object().SetActive(false);
    // Copies: the next screen may reset this level.
    const Ref<VehicleCustomsUIPanel> target = shown->targetPanel;
    const std::string name = shown->name, identifier = shown->identifier;
    target->SetTitle(name);
    target->Open(identifier);
}

// Reads the stored flags without asking the item again. The caller must have a level set and an
// index within its options.
bool VehicleCustomsSelectOpUI::Usable(int index) const {
    const auto& option = organize->options[index];
    return option.Avaliable && option.canShow;
}

void VehicleCustomsSelectOpUI::NextOption() {
    if (block_input || !Shown()) return;
    const int count = int(organize->options.size());
    // The remainder wraps the end: of four options, 3 is followed by 0. The neighbour is asked
    // afresh, and the search takes over only if it cannot be used.
    organize->currentOption = (organize->currentOption + 1) % count;
    if (auto& option = organize->options[organize->currentOption]; option.isAvaliable() && option.canShow)
        ShowOption();
    else
        GetNextAvailableItem(organize->currentOption);
}

void VehicleCustomsSelectOpUI::PreviousOption() {
    if (!Shown()) return;
    const int count = int(organize->options.size());
    // Adding count keeps the left side from going negative, since % in C++ keeps the sign: from 0
    // of four options, (0 - 1 + 4) % 4 gives 3, not -1.
    organize->currentOption = (organize->currentOption - 1 + count) % count;
    if (auto& option = organize->options[organize->currentOption]; option.isAvaliable() && option.canShow)
        ShowOption();
    else
        GetPreviousAvailableItem(organize->currentOption);
}

// Looks from startIndex + 1 to the end, then from the beginning. With options 0 and 2 usable out
// of four and a start of 3, the first pass finds nothing and the second stops at 0.
void VehicleCustomsSelectOpUI::GetNextAvailableItem(int startIndex) {
    block_input = true;
    const int count = int(organize->options.size());
    int found = -1;
    for (int i = startIndex + 1; i < count && found < 0; ++i)
        if (Usable(i)) found = i;
    for (int i = 0; i < count && found < 0; ++i)
        if (Usable(i)) found = i;
    if (found >= 0) {
        organize->currentOption = found;
        ShowOption();
    }
    block_input = false;
}

void VehicleCustomsSelectOpUI::GetPreviousAvailableItem(int startIndex) {
    block_input = true;
    const int count = int(organize->options.size());
    int found = -1;
    // The min keeps a startIndex past the end from reading outside the options.
    for (int i = std::min(startIndex, count) - 1; i >= 0 && found < 0; --i)
        if (Usable(i)) found = i;
    // Index 0 can be left out: from a higher start the first pass has already tried it, and from a
    // start of 0 it is the option PreviousOption has just turned down.
    for (int i = count - 1; i >= 1 && found < 0; --i)
        if (Usable(i)) found = i;
    if (found >= 0) {
        organize->currentOption = found;
        ShowOption();
    }
    block_input = false;
}

// Category buttons

void VehicleCustomsUIButton::Start() {
    // Without a manager the button still sets its visibility once below, but gets no later
    // refresh.
    if (VehicleCustomUIComponentsManager::instance) VehicleCustomUIComponentsManager::instance->Register(*this);
    UpdateUI();
}

void VehicleCustomsUIButton::OnDestroy() {
    if (VehicleCustomUIComponentsManager::instance) VehicleCustomUIComponentsManager::instance->UnRegister(*this);
}

// A known item decides through CanModify. With no item under the key, the button shows only if its
// identifier is empty, and without a store it is hidden.
bool VehicleCustomsUIButton::GetCanShow() const {
    const auto* items = StoreItems();
    if (!items) return false;
    if (const auto item = items->find(identifier); item != items->end() && item->second)
        return item->second->CanModify();
    return identifier.empty();
}

void VehicleCustomsUIButton::UpdateUI() {
    // Switching the object off does not unregister it, so the manager's next refresh can bring it
    // back.
    object().SetActive(GetCanShow());
}

void VehicleCustomsUIButton::Click() {
    if (!targetPanel || !GetCanShow()) return;
    // As when the carousel opens a screen: a level shows it again.
    if (VehicleCustomsSelectOpUI::instance) VehicleCustomsSelectOpUI::instance->object().SetActive(false);
    targetPanel->Open(identifier);
}

void VehicleCustomUIComponentsManager::OnCreate() {
    if (!instance) instance = this;
}

void VehicleCustomUIComponentsManager::Register(VehicleCustomsUIButton& button) {
    // Keeps a button from being listed, and so refreshed, twice.
    if (std::ranges::find(buttons, Ref<VehicleCustomsUIButton>(button)) == buttons.end()) buttons.push_back(button);
}

void VehicleCustomUIComponentsManager::UnRegister(VehicleCustomsUIButton& button) {
    std::erase(buttons, Ref<VehicleCustomsUIButton>(button));
}

void VehicleCustomUIComponentsManager::UpdateUI() {
    std::erase_if(buttons, [](const auto& button) { return !button; });
    // Walks a copy, because a refresh switches objects on and off, and a button that registers or
    // unregisters meanwhile would invalidate an iteration over the member itself.
    for (const auto& button : std::vector(buttons)) button->UpdateUI();
}

}  // namespace KorvelStudios::Vehicles::Customs
