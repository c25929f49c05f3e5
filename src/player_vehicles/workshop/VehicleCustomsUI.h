#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/ui/Sprite.h"
#include "shell/ui/UIPanel.h"

namespace KorvelStudios::Vehicles::Customs {

class CustomItem;
class VehicleCustomsStore;
class VehicleCustomsUIButton;

/// What the buy bar offers.
enum class ShopState { Shopping, Purchased, Installed, CanUninstall };

/// The base of every workshop screen.
class VehicleCustomsUIPanel : public UIPanel {
public:
    void Open() override;
    void Close() override;
    /// Pushes the screen. Item screens take the customs item of that key.
    virtual void Open(const std::string& identifier);
    /// For a screen that comes back to the top.
    virtual void OpenWithoutNavigation();
    virtual void SetTitle(const std::string& /*titlelabel*/) {}

    void OpenNavigation();
    void OpenBase(bool value);
};

/// The workshop's root screen, with the buy bar that every item screen drives.
class VehicleCustomsUI : public engine::Component {
public:
    static inline engine::Ref<VehicleCustomsUI> instance;

    engine::Ref<UIPanel> panel;
    engine::Ref<engine::ui::Text> priceLabel;
    engine::Ref<engine::SceneObject> buyButton, installButton, installedIndicator, UninstallButton;
    /// The open item screens' handlers: each decides what a tap on the bar means.
    engine::Signal<> onRequestBuy;
    engine::Ref<VehicleCustomsStore> currentStore;
    std::vector<engine::Ref<VehicleCustomsUIButton>> buttons;
    engine::Signal<> OnOpenUI;

    /// The store's items, or none before it has entered.
    static bool HasStore();
    /// The running store's item of that key, or none.
    static engine::Ref<CustomItem> FindItem(const std::string& identifier);

    void Show();
    void Hide();
    void RequestBuy() { onRequestBuy(); }
    /// Checks the money, confirms, runs `onConfirm`, then takes the price and saves.
    void RequestPurchase(int price, std::function<void()> onConfirm);
    void UpdateBuyButton(ShopState state);
    void UpdatePriceLabel(bool enable, int price);
    void HideBuyButton();
    void BackButtonPress();
    void GetButtons(engine::Transform& target);

private:
    void OnCreate() override;
};

/// The stack of workshop screens. The last is on top.
class VehicleCustomsUINavigation : public engine::Component {
public:
    static inline engine::Ref<VehicleCustomsUINavigation> instance;

    std::vector<engine::Ref<VehicleCustomsUIPanel>> panels;
    engine::Ref<VehicleCustomsUIPanel> startPanel;

    engine::Ref<VehicleCustomsUIPanel> lastPanel() const { return panels.empty() ? nullptr : panels.back(); }
    void Open(VehicleCustomsUIPanel& target);
    /// With the start screen alone, leaves the workshop.
    void Back();

private:
    void OnCreate() override;
    void Start() override;
};

/// One level of the category carousel.
class VehicleCustomsOrganizeOp : public VehicleCustomsUIPanel {
public:
    struct Option {
        std::string name;
        engine::ui::Sprite icon;
        std::string identifier;  ///< of the customs item, or empty
        engine::Ref<VehicleCustomsUIPanel> targetPanel;
        bool Avaliable = false;
        bool canShow = false;

        bool isAvaliable();
    };

    std::vector<Option> options;
    std::string title;
    int currentOption = -1;
    bool initialized = false;

    bool canShow();
    void ResetOptions();
    /// Every level below, inactive ones too, computes its flags afresh.
    static void ResetOptionsOfChilds(engine::Transform& parent);

    using VehicleCustomsUIPanel::Open;
    void Open(const std::string& identifier) override;
    void OpenWithoutNavigation() override;
    void OnPanelCreate() override;
};

/// The carousel that shows one option of a level at a time.
class VehicleCustomsSelectOpUI : public engine::Component {
public:
    static inline engine::Ref<VehicleCustomsSelectOpUI> instance;

    engine::Ref<engine::ui::Text> currentOptionLabel, currentParentTitle;
    engine::Ref<engine::ui::Image> optionIcon;
    engine::Ref<VehicleCustomsOrganizeOp> organize;
    bool block_input = false;
    engine::Ref<engine::ui::Image> effect_selected;  ///< the child "select_fx" when unset

    /// Registers it, and finds its halo.
    void Claim();
    void SetOrganize(VehicleCustomsOrganizeOp& level);
    static void Reset();
    void ShowOption();
    void SelectOption();
    void NextOption();
    void PreviousOption();
    void GetNextAvailableItem(int startIndex);
    void GetPreviousAvailableItem(int startIndex);

private:
    void OnCreate() override;
    /// The option on show, or none.
    VehicleCustomsOrganizeOp::Option* Shown() const;
    bool Usable(int index) const;
};

/// A button that opens a workshop screen, shown only where the car has its item.
class VehicleCustomsUIButton : public engine::Component {
public:
    std::string identifier;
    engine::Ref<VehicleCustomsUIPanel> targetPanel;

    void Click();
    void UpdateUI();
    bool GetCanShow() const;

private:
    void Start() override;
    void OnDestroy() override;
};

class VehicleCustomUIComponentsManager : public engine::Component {
public:
    static inline engine::Ref<VehicleCustomUIComponentsManager> instance;

    std::vector<engine::Ref<VehicleCustomsUIButton>> buttons;

    void Register(VehicleCustomsUIButton& button);
    void UnRegister(VehicleCustomsUIButton& button);
    void UpdateUI();

private:
    void OnCreate() override;
};

}  // namespace KorvelStudios::Vehicles::Customs
