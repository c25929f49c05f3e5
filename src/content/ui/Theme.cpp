/*
 * Loads theme.json into a Palette for the builders and a UiThemeData asset for the shell. Both
 * come from Load, which runs when Colors() is first called, be it through RegisterTheme or the
 * constructor of a Widget. Later calls return the same palette. The tables of names serve both as
 * keys into the file and as the order of the theme's lists.
 */
#include "content/ui/Theme.h"

#include "engine/core/Assets.h"
#include "engine/data/DataFile.h"
#include "shell/ui/UiThemeData.h"

namespace content {
namespace {

using namespace engine;
using KorvelStudios::UiThemeData;

// In the order of Type, Look and Backdrop, whose values index the theme's lists.
constexpr const char* kTypes[] = {"display", "title", "heading", "strong", "body", "caption", "overline"};
// For example, Look::Danger is 4, so "danger" has to stay at index 4.
constexpr const char* kLooks[] = {"primary", "secondary", "quiet", "positive", "danger", "glass"};
constexpr const char* kBackdrops[] = {"card", "page"};

// Pairs a key of the file with the member it fills. A colour added to Palette needs a row here, or
// Load neither reads nor publishes it.
constexpr std::pair<const char*, Color Palette::*> kPaletteKeys[] = {
    {"accent", &Palette::accent}, {"onAccent", &Palette::onAccent}, {"text", &Palette::text},
    {"muted", &Palette::muted},   {"positive", &Palette::positive}, {"danger", &Palette::danger},
    {"info", &Palette::info},     {"page", &Palette::page},         {"card", &Palette::card},
    {"raised", &Palette::raised}, {"sunken", &Palette::sunken},     {"glass", &Palette::glass},
    {"line", &Palette::line},     {"scrim", &Palette::scrim},
};

UiThemeData::themeTextItem ReadText(const DataNode& list, const char* name) {
    const DataNode node = list[name];
    ui::TextStyle style{ui::Font(node["font"].Choice({"regular", "medium", "semibold", "bold", "black"})),
                        node["size"].Float(8.f, 160.f)};
    // These two keep the defaults of TextStyle when the file leaves them out.
    node.ReadOptional("lineHeight", style.lineHeight);
    node.ReadOptional("tracking", style.tracking);
    return {name, node["color"].As<Color>(), style};
}

// A plate's entry holds the keys of a text style as well, so ReadText reads the same node first.
// Without a "bottom" the plate takes its top colour twice and comes out flat.
UiThemeData::themeItem ReadPlate(const DataNode& list, const char* name) {
    const UiThemeData::themeTextItem text = ReadText(list, name);
    const auto top = list[name]["top"].As<Color>();
    return {text, top, list[name]["bottom"].Or(top), text.textColor};
}

// Runs inside the initialisation of the static in Colors(), so nothing here may call Colors() or
// construct a Widget: entering that initialisation again is undefined behaviour.
Palette Load() {
    const DataNode file = DataFile::Load("theme.json");
    Palette palette;
    UiThemeData theme;
    for (const auto& [name, field] : kPaletteKeys) {
        file["colors"].Read(name, palette.*field);
        theme.colors.push_back({name, palette.*field});
    }
    for (const char* name : kTypes) theme.texts.push_back(ReadText(file["texts"], name));
    for (const char* name : kLooks) theme.buttons.push_back(ReadPlate(file["buttons"], name));
    for (const char* name : kBackdrops) theme.panels.push_back(ReadPlate(file["panels"], name));
    // The lambda captures a copy, since the local theme is gone once Load returns.
    Assets::Register<UiThemeData>("UI Theme Data", [theme] { return theme; });
    return palette;
}

}  // namespace

const Palette& Colors() {
    static const Palette palette = Load();
    return palette;
}

void RegisterTheme() {
    Colors();
}

}  // namespace content
