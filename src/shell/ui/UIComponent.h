#pragma once

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Forward.h"

namespace KorvelStudios {

/// A small element that is refreshed after every change of money or profile, for as long as it is enabled.
class UIComponent : public engine::Component {
public:
    bool initialized = false;
    bool showing = false;

    virtual void Initialize() { initialized = true; }
    virtual void UpdateUI() {}
    virtual void Open();
    virtual void Close();
    void InitializeComponent();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Register();
};

class UIComponentManager : public engine::Component {
public:
    static inline engine::Ref<UIComponentManager> instance;  ///< the newest
    std::vector<engine::Ref<UIComponent>> components;

    static void UpdateComponents();

private:
    void OnCreate() override { instance = this; }
    void Start() override;
};

}  // namespace KorvelStudios
