#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Forward.h"
#include "engine/ui/Text.h"

namespace KorvelStudios {

/// The data asset "UI Theme Data". Screens take their looks from it when they are built, through the components below;
/// an index of -1 names no entry and changes nothing.
struct UiThemeData {
    struct themeTextItem {
        std::string name;
        engine::Color textColor;
        engine::ui::TextStyle style;
    };
    /// A plate, graded from `primary` at the top to `secondary`, and what is written on it.
    struct themeItem : themeTextItem {
        engine::Color primary, secondary, iconColor;
    };
    struct colorItem {
        std::string name;
        engine::Color color;
    };

    std::vector<themeItem> buttons, panels;
    std::vector<themeTextItem> texts;
    std::vector<colorItem> colors;

    static const UiThemeData& Instance();
};

enum class ThemeButtonType { Primary, Secondary };

class SimpleButtonUITheme : public engine::Component {
public:
    ThemeButtonType themeButton = ThemeButtonType::Primary;
    int primaryTheme = -1, secondaryTheme = -1;
    engine::Ref<engine::ui::Image> background, icon;
    engine::Ref<engine::ui::Text> label;
    bool modText = false;  ///< also the label's font and size

    void Apply() const;
};

class SimpleTextUITheme : public engine::Component {
public:
    enum class ColorTextType { TextTheme, ColorTheme, CustomColor };

    int textThemeIndex = -1;
    engine::Ref<engine::ui::Text> label;
    ColorTextType colorTextType = ColorTextType::CustomColor;
    bool modFont = true;
    int colorThemeIndex = -1;

    void Apply() const;
};

enum class ThemeType { Button, Panel, ColorPallete };

class UiThemeComponent : public engine::Component {
public:
    ThemeType themeType = ThemeType::Button;
    int themeIndex = 0;
    bool autoFindComponents = true;  ///< takes the image on its own object as the background
    engine::Ref<engine::ui::Image> background;
    std::vector<engine::Ref<engine::ui::Image>> icons;
    std::vector<engine::Ref<engine::ui::Text>> labels;
    bool gradient = false;

    void Apply();
};

}  // namespace KorvelStudios
