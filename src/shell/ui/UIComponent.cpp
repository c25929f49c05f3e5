/*
 * Keeps a list of the enabled components in the manager and refreshes them together. A component
 * joins when it is initialized, leaves when disabled, and joins again when enabled.
 */
#include "shell/ui/UIComponent.h"

namespace KorvelStudios {

using namespace engine;

void UIComponent::Open() {
    showing = true;
    object().SetActive(true);
}

void UIComponent::Close() {
    showing = false;
    object().SetActive(false);
}

void UIComponent::InitializeComponent() {
    // The base Initialize sets the flag that OnEnable tests, so an override has to set it too.
    Initialize();
    Register();
}

void UIComponent::Register() {
    if (UIComponentManager::instance) UIComponentManager::instance->components.emplace_back(this);
}

void UIComponent::OnEnable() {
    // On the first enabling Start has yet to run and will register the component; registering here
    // as well would list it twice.
    if (initialized) Register();
}

void UIComponent::OnDisable() {
    if (UIComponentManager::instance) std::erase(UIComponentManager::instance->components, this);
}

void UIComponent::Start() {
    if (!initialized) InitializeComponent();
    UpdateUI();
}

void UIComponentManager::Start() {
    for (const Ref<UIComponent>& component : std::vector(components))
        if (component) component->Initialize();
}

void UIComponentManager::UpdateComponents() {
    if (!instance) return;
    // A copy, because a refresh may switch components on and off.
    for (const Ref<UIComponent>& component : std::vector(instance->components))
        if (component) component->UpdateUI();
}

}  // namespace KorvelStudios
