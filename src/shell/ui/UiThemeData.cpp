/*
 * Copies colours and text styles from the shared theme asset onto images and labels each time a
 * component's Apply is called. A negative index leaves things as they are, while one past the end
 * of its list makes `at` throw std::out_of_range.
 */
#include "shell/ui/UiThemeData.h"

#include "engine/core/Assets.h"
#include "engine/ui/Image.h"

namespace KorvelStudios {

using namespace engine;

namespace {

void PaintPlate(ui::Image& plate, const UiThemeData::themeItem& item, bool graded) {
    // Equal colours need no gradient; the plate then gets white at both ends, which also clears an
    // earlier gradient.
    graded &= item.primary != item.secondary;
    plate.SetColor(item.primary);
    // A gradient multiplies the colour, so a plate that is tinted later keeps its shading.
    const auto ratio = [](float to, float from) { return from > 0.f ? to / from : 1.f; };
    const Color &top = item.primary, &bottom = item.secondary;
    plate.SetGradient(
        kWhite, graded ? Color{ratio(bottom.r, top.r), ratio(bottom.g, top.g), ratio(bottom.b, top.b), 1.f} : kWhite);
}

}  // namespace

const UiThemeData& UiThemeData::Instance() {
    // Loaded at the first call and kept for the rest of the run.
    static const auto _instance = Assets::Load<UiThemeData>("UI Theme Data");
    return *_instance;
}

void SimpleButtonUITheme::Apply() const {
    const int index = themeButton == ThemeButtonType::Primary ? primaryTheme : secondaryTheme;
    if (index < 0) return;
    const UiThemeData::themeItem& item = UiThemeData::Instance().buttons.at(index);
    if (background) PaintPlate(*background, item, true);
    if (icon) icon->SetColor(item.iconColor);
    if (label) label->SetColor(item.textColor);
    if (label && modText) label->SetStyle(item.style);
}

void SimpleTextUITheme::Apply() const {
    const UiThemeData& theme = UiThemeData::Instance();
    // Style and colour are chosen separately: a label can take its style from `texts` and its
    // colour from `colors`, and CustomColor leaves its colour alone.
    if (textThemeIndex >= 0 && modFont) label->SetStyle(theme.texts.at(textThemeIndex).style);
    if (textThemeIndex >= 0 && colorTextType == ColorTextType::TextTheme)
        label->SetColor(theme.texts.at(textThemeIndex).textColor);
    if (colorThemeIndex >= 0 && colorTextType == ColorTextType::ColorTheme)
        label->SetColor(theme.colors.at(colorThemeIndex).color);
}

void UiThemeComponent::Apply() {
    if (themeIndex < 0) return;
    // This replaces a background assigned by hand, even with nothing if the object has no image.
    if (autoFindComponents) background = object().Get<ui::Image>();
    const UiThemeData& theme = UiThemeData::Instance();
    if (themeType == ThemeType::ColorPallete) {
        // A palette entry is a single colour, so icons, labels and the gradient are left
        // untouched.
        if (background) background->SetColor(theme.colors.at(themeIndex).color);
        return;
    }
    const UiThemeData::themeItem& item = (themeType == ThemeType::Button ? theme.buttons : theme.panels).at(themeIndex);
    if (background) PaintPlate(*background, item, gradient);
    for (const Ref<ui::Image>& icon : icons) icon->SetColor(item.iconColor);
    for (const Ref<ui::Text>& label : labels) label->SetColor(item.textColor);
}

}  // namespace KorvelStudios
