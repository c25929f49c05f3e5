/*
 * Reads the looks file into a map of PersonLook by id, once, and hands out the same map from then
 * on. Each entry is filled in by the head and the clothes readers in turn, on top of the defaults
 * in the struct. Some colours fall back on others, so the order of the reads matters.
 */
#include "art/people/PersonLook.h"

#include "engine/data/DataFile.h"

namespace art {

using namespace engine;

namespace {

/// `names` are in the order of the enumeration. An absent key leaves the field as it is.
template <class Style>
void ReadStyle(const DataNode& node, Style& field, const std::vector<std::string_view>& names) {
    // The position of the name becomes the enumerator: "curly" is at index 3, which is
    // Hair::Curly.
    if (node.Exists()) field = Style(node.Choice(names));
}

void ReadHead(const DataNode& node, PersonLook& look) {
    look.eyeColor = node["eyes"].Or(Color::Hex(0x4A2E1B));
    ReadStyle(node["hair"]["style"], look.hair,
              {"receding", "crop", "short", "curly", "bob", "long", "ponytail", "bun"});
    node["hair"].Read("color", look.hairColor);
    ReadStyle(node["beard"], look.beard, {"none", "moustache", "full"});
    ReadStyle(node["glasses"], look.glasses, {"none", "clear", "dark"});
    ReadStyle(node["hat"]["style"], look.hat, {"none", "cap", "straw"});
    node["hat"].ReadOptional("color", look.hatColor);
}

void ReadClothes(const DataNode& node, PersonLook& look) {
    const DataNode top = node["top"], bottom = node["bottom"], shoes = node["shoes"];
    ReadStyle(top["style"], look.top, {"tank", "tee", "polo", "shirt", "jacket"});
    top.Read("color", look.topColor);
    // The fallback is a shade of the top's colour, so that colour has to be read first; the sole
    // below depends on the shoe in the same way.
    look.trimColor = top["trim"].Or(look.topColor.Shaded(0.88f));
    // Without the key the optional stays empty, which the clothes take as no stripe and no tie.
    if (top.Has("stripe")) look.stripe = top["stripe"].As<Color>();
    ReadStyle(bottom["style"], look.bottom, {"trousers", "shorts", "skirt", "longskirt"});
    bottom.Read("color", look.bottomColor);
    ReadStyle(shoes["style"], look.shoes, {"closed", "sandals"});
    shoes.Read("color", look.shoeColor);
    look.soleColor = shoes["sole"].Or(look.shoeColor.Shaded(0.6f));
}

PersonLook ReadLook(const DataNode& node) {
    PersonLook look;
    node.ReadOptional("female", look.female);
    look.height = node["height"].Float(1.4f, 2.f);
    look.build = node["build"].Float(0.f, 1.f);
    node.Read("skin", look.skin);
    ReadHead(node, look);
    ReadClothes(node, look);
    return look;
}

}  // namespace

const std::map<std::string, PersonLook, std::less<>>& PersonLooks() {
    // The lambda runs on the first call only. If it throws, nothing is kept and the next call
    // reads the file again.
    static const auto looks = [] {
        std::map<std::string, PersonLook, std::less<>> read;
        for (const auto& [id, node] : DataFile::Load("characters/looks.json").Members())
            read.emplace(id, ReadLook(node));
        return read;
    }();
    return looks;
}

}  // namespace art
