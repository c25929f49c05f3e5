/*
 * Reads the wardrobe JSON into a checked catalogue and builds avatars from it. Categories are read
 * first, then items, then characters, since items name categories and characters name items. The
 * catalogue is made once, on first use, and not changed afterwards, so avatars share its data. An
 * avatar is a scaled skeleton with skinned meshes for the body, the eyes, the hair styles and the
 * garments the character can wear, bound to one list of bones. Meshes and materials are fetched by
 * names that contain the character's key, which is how separate builders reach the same material.
 * The painted strips and the mesh UVs use the same vertical scale and have to change together.
 */
#include "content/characters/Wardrobe.h"

#include <map>
#include <set>

#include "art/people/Motions.h"
#include "art/people/People.h"
#include "art/people/body/PersonMeshes.h"
#include "art/people/body/Skeleton.h"
#include "characters/appearance/CharacterCustomization.h"
#include "engine/animation/Animator.h"
#include "engine/core/Assets.h"
#include "engine/data/DataFile.h"

namespace content {

using namespace engine;
using namespace art;
using namespace KorvelStudios;

namespace {

constexpr float kSeenUpTo = 140.f;  // metres
// One row covers 1.8 / 128, about 1.4 cm, so a stripe thinner than that can fall between two row
// centres and not show.
constexpr int kStripeRows = 128;    // texels up a 1.8 m figure

// A band includes its lower edge and excludes its upper one, so two bands that meet at the same
// height don't both claim a row.
struct Stripe {
    float from, to;  ///< metres up the figure
    Color color;
};

// Serves both for the colourways of a garment and for the skin tones of a body; Painted turns
// either into a texture.
struct SkinData {
    std::string id;
    Color color;
    std::vector<Stripe> stripes;
};

// The order is part of the file format: ReadItems casts the index of the matched word straight to
// this enum. A new shape needs its word at the same position in that list and a case in Tailor.
enum class Shape {
    Cap,
    Straw,
    Clear,
    Dark,
    Tank,
    Tee,
    Polo,
    Shirt,
    Jacket,
    Sundress,
    Longdress,
    Shorts,
    Trousers,
    Skirt,
    Sandals,
    Trainers,
    Shoes
};

struct ItemData {
    std::string id, name, gender;  ///< gender is empty for both
    Shape shape;
    int price;
    // Left empty, the trim is derived from the dye and changes with it; when set, it keeps its own
    // colour whatever the skin. Dresses ignore it.
    std::optional<Color> trim;
    std::vector<SkinData> skins;
    std::shared_ptr<const CharacterCustomizationItemDataSO> data;
    // Null when the item names no sub-category; otherwise its main category is the item's own,
    // which ReadItems checks.
    ItemSubCategory subCategory;
};

struct HairData {
    std::string id;
    PersonLook::Hair style;
    int price;
    // With scalp set, the style also gets a soft hairline texture for the head, so that short hair
    // doesn't end in a hard edge.
    bool isDefault, scalp;
};

struct CharacterData {
    // Does three jobs: it is matched against an item's gender, it prefixes the names of shared
    // meshes and materials, and it is the key the look is saved under.
    std::string key;
    bool female;
    float height, build;
    Color hairColor, eyeColor;
    std::vector<std::string> defaults;
    std::vector<HairData> hair;
};

// Filled in by ReadCatalogue. The position of an item in the list also indexes ItemTextures, so
// the order must stay fixed once textures exist.
struct Catalogue {
    std::vector<ItemCategory> categories;
    std::vector<std::pair<std::string, ItemSubCategory>> subCategories;
    std::vector<ItemData> items;
    std::vector<SkinData> tones;
    CharacterData man, woman;
};

// Gives null for an unknown id and leaves it to the caller to turn that into an error that fits: a
// data error while reading, an invalid argument from WardrobeCategory.
ItemCategory FindCategory(const Catalogue& catalogue, const std::string& id) {
    for (const ItemCategory& category : catalogue.categories)
        if (category->categoryId == id) return category;
    return nullptr;
}

// Works in two passes, because a category may disable one that stands further down the file. The
// first pass creates them all, the second links them.
void ReadCategories(const DataNode& list, Catalogue& catalogue) {
    // The catalogue holds its categories as pointers to const, so the writable pointers are kept
    // here, next to their nodes, for the second pass.
    std::vector<std::pair<std::shared_ptr<CharacterCustomiationItemCategorySO>, DataNode>> read;
    for (const DataNode& node : list.Items()) {
        auto category = std::make_shared<CharacterCustomiationItemCategorySO>();
        category->categoryId = node["id"].Text();
        // Checked before the category is added, otherwise it would find itself and fail.
        // Sub-category ids below are compared across the whole file, not just within their own
        // category, because they are later looked up by id alone.
        node["id"].Require(!FindCategory(catalogue, category->categoryId), "an id no other category has");
        category->categoryName = node["name"].Text();
        category->priority = node["priority"].Int();
        catalogue.categories.push_back(category);
        for (const DataNode& sub : node["subcategories"].OptionalItems()) {
            const std::string id = sub["id"].Text();
            for (const auto& [known, _] : catalogue.subCategories)
                sub["id"].Require(known != id, "an id no other sub-category has");
            catalogue.subCategories.emplace_back(
                id, std::make_shared<CharacterCustomizationItemSubCategory>(
                        CharacterCustomizationItemSubCategory{category, sub["name"].Text()}));
        }
        read.emplace_back(category, node);
    }
    for (const auto& [category, node] : read)
        for (const DataNode& id : node["disables"].OptionalItems()) {
            // Null means an unknown id. A category that names itself is refused as well, as
            // wearing one of its items would then rule out that same item.
            ItemCategory disabled = FindCategory(catalogue, id.Text());
            id.Require(disabled && disabled != category, "the id of another category");
            category->categoriesToDisable.push_back(std::move(disabled));
        }
}

SkinData ReadSkin(const DataNode& node) {
    SkinData skin{node["id"].Text(), node["color"].As<Color>(), {}};
    for (const DataNode& stripe : node["stripes"].OptionalItems()) {
        // Both ends must lie within 0 to 1.8 m, the span the texture covers. An empty or reversed
        // band, such as [1.2, 1.2], is rejected, since no row could match it.
        const float from = stripe.At(0).Float(0.f, 1.8f), to = stripe.At(1).Float(0.f, 1.8f);
        stripe.Require(from < to, "a band [from, to, colour] that goes upwards");
        skin.stripes.push_back({from, to, stripe.At(2).As<Color>()});
    }
    return skin;
}

// Needs the categories and sub-categories in the catalogue already. An item is appended only after
// its fields have passed, so the duplicate check sees earlier items and never the current one.
void ReadItems(const DataNode& list, Catalogue& catalogue) {
    for (const DataNode& node : list.Items()) {
        ItemData item{.id = node["id"].Text(), .name = node["name"].Text()};
        for (const ItemData& known : catalogue.items)
            node["id"].Require(known.id != item.id, "an id no other item has");
        const ItemCategory category = FindCategory(catalogue, node["category"].Text());
        node["category"].Require(category != nullptr, "the id of a category");
        item.data =
            std::make_shared<CharacterCustomizationItemDataSO>(CharacterCustomizationItemDataSO{category, item.id});
        if (node.Has("subcategory")) {
            const std::string id = node["subcategory"].Text();
            // An unknown id leaves the pointer null, so the check that follows catches both a
            // missing sub-category and one that belongs to another category. The null test has to
            // come first.
            for (const auto& [known, sub] : catalogue.subCategories)
                if (known == id) item.subCategory = sub;
            node["subcategory"].Require(item.subCategory && item.subCategory->mainCategory == category,
                                        "a sub-category of the item's category");
        }
        if (node.Has("gender"))
            item.gender = std::vector<std::string>{
                kMaleWardrobeKey,
                kFemaleWardrobeKey}[std::size_t(node["gender"].Choice({kMaleWardrobeKey, kFemaleWardrobeKey}))];
        // The words stand in the order of Shape: "tee" is at index 5, as is Shape::Tee. Inserting
        // a word in one place only would shift the garments after it.
        item.shape = Shape(
            node["shape"].Choice({"cap", "straw", "clear", "dark", "tank", "tee", "polo", "shirt", "jacket", "sundress",
                                  "longdress", "shorts", "trousers", "skirt", "sandals", "trainers", "shoes"}));
        item.price = node["price"].Int();
        node["price"].Require(item.price >= 0, "a price of 0 or more");
        if (node.Has("trim")) item.trim = node["trim"].As<Color>();
        // The order of skins is kept, because AddClothes pairs them with their textures by index.
        for (const DataNode& skin : node["skins"].Items()) item.skins.push_back(ReadSkin(skin));
        node["skins"].Require(!item.skins.empty(), "at least one skin");
        catalogue.items.push_back(std::move(item));
    }
}

// Must run after ReadItems, as the default clothes are checked against the items. A default has to
// be one this character can wear, or AddClothes would skip it without a word.
CharacterData ReadCharacter(const DataNode& node, const Catalogue& catalogue, std::string key) {
    CharacterData character{.key = key, .female = key == kFemaleWardrobeKey};
    character.height = node["height"].Float(1.4f, 2.f);
    character.build = node["build"].Float(0.f, 1.f);
    node.Read("hairColor", character.hairColor);
    node.Read("eyeColor", character.eyeColor);
    for (const DataNode& id : node["defaults"].Items()) {
        const auto item = std::ranges::find(catalogue.items, id.Text(), &ItemData::id);
        id.Require(item != catalogue.items.end(), "the id of an item");
        id.Require(item->gender.empty() || item->gender == key, "an item this character wears");
        character.defaults.push_back(id.Text());
    }
    // Ids need to be unique only within one character, since the names of hair meshes and
    // materials contain the character's key as well.
    std::set<std::string> ids;
    for (const DataNode& hair : node["hair"].Items()) {
        HairData entry{.id = hair["id"].Text()};
        hair["id"].Require(ids.insert(entry.id).second, "an id no other hair style has");
        // The index is cast to PersonLook::Hair, so these words must follow the order of that
        // enum.
        entry.style = PersonLook::Hair(
            hair["style"].Choice({"receding", "crop", "short", "curly", "bob", "long", "ponytail", "bun"}));
        entry.price = hair["price"].Int();
        hair["price"].Require(entry.price >= 0, "a price of 0 or more");
        entry.isDefault = hair["default"].Or(false);
        entry.scalp = hair["scalp"].Or(false);
        character.hair.push_back(entry);
    }
    return character;
}

Catalogue ReadCatalogue(const DataNode& file) {
    Catalogue catalogue;
    ReadCategories(file["categories"], catalogue);
    ReadItems(file["items"], catalogue);
    std::set<std::string> tones;
    for (const DataNode& tone : file["skinTones"].Items()) {
        catalogue.tones.push_back(ReadSkin(tone));
        tone["id"].Require(tones.insert(catalogue.tones.back().id).second, "an id no other tone has");
    }
    file["skinTones"].Require(!catalogue.tones.empty(), "at least one tone");
    catalogue.man = ReadCharacter(file["characters"][kMaleWardrobeKey], catalogue, kMaleWardrobeKey);
    catalogue.woman = ReadCharacter(file["characters"][kFemaleWardrobeKey], catalogue, kFemaleWardrobeKey);
    return catalogue;
}

// The first call loads the file and later calls return the same object, so references into it last
// as long as the program. If reading throws, nothing is kept and the next call tries again.
const Catalogue& Wardrobe() {
    static const Catalogue catalogue = ReadCatalogue(DataFile::Load("characters/wardrobe.json"));
    return catalogue;
}

// ---- Textures ----

/// A strip that runs up the figure: a garment's colour with its bands.
TexturePtr Painted(const SkinData& skin) {
    // Two columns are enough because the colour doesn't change around the figure; only the height
    // matters.
    Image image(2, kStripeRows, skin.color);
    for (int row = 0; row < kStripeRows; ++row) {
        // Takes the height at the middle of the row: row 64 stands for 64.5 / 128 * 1.8, about
        // 0.907 m. Where bands overlap, the one listed later wins, as it is painted over the
        // earlier ones.
        const float y = (float(row) + 0.5f) / float(kStripeRows) * Skeleton::kHeight;
        for (const Stripe& stripe : skin.stripes)
            if (y >= stripe.from && y < stripe.to)
                for (int x = 0; x < image.width; ++x) image.Set(x, row, stripe.color);
    }
    // Clamping keeps the colour of the hat end from bleeding into the shoe end when the filter
    // samples at the top or bottom edge.
    return std::make_shared<Texture>(std::move(image), Sampling{.wrap = Wrap::Clamp, .filter = Filter::Linear});
}

/// Where short hair meets the skin, by the angle from the front, and how soft the edge is.
TexturePtr Scalp(PersonLook::Hair style) {
    constexpr int kAround = 32;
    // Heights of the hairline in metres up the figure. It sits high over the forehead and falls to
    // the nape, and a receding line starts 2.6 cm higher in front.
    const float front = style == PersonLook::Hair::Receding ? 1.748f : 1.722f, back = 1.625f;
    Image image(kAround, kStripeRows, kClear);
    for (int x = 0; x < kAround; ++x) {
        // The middle of the texture is the front, matching the u that Dyeable writes, and the
        // absolute value mirrors left and right. Columns 15 and 16 both give 5.6 degrees, columns
        // 0 and 31 both give 174.4. At 90 degrees a crop's line is halfway, at about 1.674 m.
        const float angle = std::abs((float(x) + 0.5f) / float(kAround) * 360.f - 180.f);
        const float line = Lerp(front, back, SmoothStep(0.f, 1.f, angle / 180.f));
        for (int row = 0; row < kStripeRows; ++row) {
            const float y = (float(row) + 0.5f) / float(kStripeRows) * Skeleton::kHeight;
            // The alpha rises from 0 to 0.8 over 18 mm, from 12 mm below the line to 6 mm above
            // it. It stays under 1 so that the skin still shows through. The white leaves the hair
            // colour to whoever draws it.
            image.Set(x, row,
                      kWhite.WithAlpha(0.8f * SmoothStep(0.f, 1.f, InverseLerp(line - 0.012f, line + 0.006f, y))));
        }
    }
    // Repeats sideways because the seam runs down the back of the head, where the first and last
    // columns have to blend.
    return std::make_shared<Texture>(std::move(image), Sampling{.wrap = Wrap::Repeat, .filter = Filter::Linear});
}

// Made once and shared by the avatars. The same strip serves as body and head texture, so that the
// tone matches at the neck.
const std::vector<CharcterCustomizationSkin::Skin>& SkinTextures() {
    static const auto skins = [] {
        std::vector<CharcterCustomizationSkin::Skin> made;
        for (const SkinData& tone : Wardrobe().tones) {
            const TexturePtr body = Painted(tone);
            made.push_back({tone.id, body, body});
        }
        return made;
    }();
    return skins;
}

// The outer index follows the catalogue's items and the inner one the item's skins. AddClothes
// relies on this, so nothing may be skipped here, not even items that one character can't wear.
const std::vector<std::vector<TexturePtr>>& ItemTextures() {
    static const auto textures = [] {
        std::vector<std::vector<TexturePtr>> made;
        for (const ItemData& item : Wardrobe().items) {
            auto& skins = made.emplace_back();
            for (const SkinData& skin : item.skins) skins.push_back(Painted(skin));
        }
        return made;
    }();
    return textures;
}

// ---- Meshes ----

/// Builds the mesh twice, with the dyed colour white and black: vertices that stay the same keep their own colour,
/// the others take the material's. Gives every vertex its place up the figure, where the painted strips are read.
MeshPtr Dyeable(const std::function<MeshPtr(Color)>& make, bool female) {
    // Called twice, and the white result is altered and returned, so make has to build a new mesh
    // on each call, with its vertices in the same order.
    const MeshPtr mesh = make(kWhite);
    const MeshPtr black = make(kBlack);
    mesh->extras.assign(mesh->positions.size(), Vec4(0.f));
    mesh->uvs.resize(mesh->positions.size());
    for (std::size_t i = 0; i < mesh->positions.size(); ++i) {
        // A trim given in the file is the same in both builds and counts as fixed. A trim shaded
        // from the dye differs between them and follows the material. A mesh without vertex
        // colours is dyed as a whole.
        const bool fixed = mesh->colors.size() > i && black->colors.size() > i && mesh->colors[i] == black->colors[i];
        mesh->extras[i].w = fixed ? 1.f : 0.f;
        const Vec3 p = mesh->positions[i];
        // Facing forwards, along +z, gives u = 0.5, and the seam lies behind at 0 and 1. v is the
        // height before the figure is scaled, so bands stay at the same place on the body for tall
        // and short characters.
        mesh->uvs[i] = {std::atan2(p.x, p.z) / (2.f * kPi) + 0.5f, p.y / Skeleton::kHeight};
    }
    mesh->bindPoses = Skeleton::BindPoses(female);
    mesh->Changed();
    return mesh;
}

PersonLook BaseLook(const CharacterData& character) {
    PersonLook look;
    look.female = character.female;
    look.height = character.height;
    look.build = character.build;
    look.hat = PersonLook::Hat::None;
    look.glasses = PersonLook::Glasses::None;
    return look;
}

// Takes the look by value and changes the copy, so the base look stays bare for the next garment.
// The dye goes into all the garment colours, and the shape then decides which piece is cut from
// the look.
PersonMeshes::Garment Tailor(PersonLook look, const Anatomy& anatomy, const ItemData& item, Color dye) {
    using enum Shape;
    using PersonMeshes::Worn;
    look.topColor = look.bottomColor = look.hatColor = look.shoeColor = dye;
    look.glassesColor = dye;
    // The fallback is a slightly darker dye, so that an edge still stands out on a plain garment
    // while following its colour.
    look.trimColor = item.trim.value_or(dye.Shaded(0.88f));
    look.soleColor = Color::Hex(0xF0EEE8);
    switch (item.shape) {
        case Cap: look.hat = PersonLook::Hat::Cap; return PersonMeshes::Piece(look, anatomy, Worn::Hat);
        case Straw: look.hat = PersonLook::Hat::Straw; return PersonMeshes::Piece(look, anatomy, Worn::Hat);
        case Clear: look.glasses = PersonLook::Glasses::Clear; return PersonMeshes::Piece(look, anatomy, Worn::Glasses);
        case Dark: look.glasses = PersonLook::Glasses::Dark; return PersonMeshes::Piece(look, anatomy, Worn::Glasses);
        case Tank: look.top = PersonLook::Top::Tank; break;
        case Tee: look.top = PersonLook::Top::Tee; break;
        case Polo: look.top = PersonLook::Top::Polo; break;
        case Shirt: look.top = PersonLook::Top::Shirt; break;
        case Jacket: look.top = PersonLook::Top::Jacket; break;
        case Sundress:
        case Longdress:
            // A dress is a top and a skirt cut as one piece: tank and skirt for the sundress, tee
            // and long skirt for the longdress. Its trim is set to the dye, which overrides any
            // trim from the file.
            look.top = item.shape == Sundress ? PersonLook::Top::Tank : PersonLook::Top::Tee;
            look.bottom = item.shape == Sundress ? PersonLook::Bottom::Skirt : PersonLook::Bottom::LongSkirt;
            look.trimColor = dye;
            return PersonMeshes::Piece(look, anatomy, Worn::Dress);
        case Shorts: look.bottom = PersonLook::Bottom::Shorts; return PersonMeshes::Piece(look, anatomy, Worn::Bottom);
        case Trousers:
            look.bottom = PersonLook::Bottom::Trousers;
            return PersonMeshes::Piece(look, anatomy, Worn::Bottom);
        case Skirt: look.bottom = PersonLook::Bottom::Skirt; return PersonMeshes::Piece(look, anatomy, Worn::Bottom);
        case Sandals: look.shoes = PersonLook::Shoes::Sandals; return PersonMeshes::Piece(look, anatomy, Worn::Shoes);
        case Trainers: look.shoes = PersonLook::Shoes::Closed; return PersonMeshes::Piece(look, anatomy, Worn::Shoes);
        case Shoes:
            look.shoes = PersonLook::Shoes::Closed;
            look.soleColor = Color::Hex(0x2A1C14);
            return PersonMeshes::Piece(look, anatomy, Worn::Shoes);
    }
    // Reached by the shapes that break out of the switch, which are the tops.
    return PersonMeshes::Piece(look, anatomy, Worn::Top);
}

// Copies the flags one by one because the hider has a named member for each part, while the
// tailor's result is indexed by the enum. A new body part needs a line here and a slot in AddBody.
CharacterBodyPartHider HiderOf(const PersonMeshes::BodyParts& covers) {
    using enum PersonMeshes::BodyPart;
    const auto has = [&](PersonMeshes::BodyPart part) { return covers[std::size_t(part)]; };
    return {.Head = has(Head),
            .BackTorso = has(BackTorso),
            .Torso = has(Torso),
            .Breaths = has(Breaths),
            .Shoulders = has(Shoulders),
            .UperArms = has(UperArms),
            .LowArms = has(LowArms),
            .Hands = has(Hands),
            .Pelvis = has(Pelvis),
            .UpLegs = has(UpLegs),
            .Legs = has(Legs),
            .Foot = has(Foot)};
}

// Asking twice for the same name gives the same material. AddHair depends on it to reach the head
// that AddBody set up, so the names must match exactly.
MaterialPtr WardrobeMaterial(const std::string& name) {
    return Assets::Shared<Material>("Wardrobe/" + name, [name] {
        auto material = std::make_shared<Material>("wardrobe");
        material->name = name;
        return material;
    });
}

// The bones must be in the order of the mesh's bind poses, so pass on the list from
// Skeleton::Build as it is.
SkinnedMeshRenderer& AddPart(SceneObject& parent, std::string name, MeshPtr mesh, MaterialPtr material,
                             const std::vector<Ref<Transform>>& bones, Ref<Transform> root) {
    auto& renderer = parent.AddChild(std::move(name)).Add<SkinnedMeshRenderer>(std::move(mesh), std::move(material));
    renderer.bones = bones;
    renderer.rootBone = root;
    renderer.maxDistance = kSeenUpTo;
    return renderer;
}

void AddBody(SceneObject& figure, CharacterCustomization& look, const CharacterData& character, const PersonLook& base,
             const Anatomy& anatomy, const std::vector<Ref<Transform>>& bones) {
    using enum PersonMeshes::BodyPart;
    auto& parts = figure.Add<CharacterBodyPartsManager>();
    SceneObject& body = figure.AddChild("Body");
    // The head has a material of its own so that a hairline can be put on it without touching the
    // rest of the skin.
    const MaterialPtr skin = WardrobeMaterial(character.key + "/body"),
                      head = WardrobeMaterial(character.key + "/head");
    // Ties each part to the manager's slot for it, through which garments hide what they cover.
    // The part's number also goes into the mesh name.
    const std::pair<PersonMeshes::BodyPart, CharacterBodyPartsManager::Part*> slots[] = {
        {Head, &parts.Head},           {Torso, &parts.Torso},         {Breaths, &parts.Breaths},
        {BackTorso, &parts.BackTorso}, {Shoulders, &parts.Shoulders}, {UperArms, &parts.UperArms},
        {LowArms, &parts.LowArms},     {Hands, &parts.Hands},         {Pelvis, &parts.Pelvis},
        {UpLegs, &parts.UpLegs},       {Legs, &parts.Legs},           {Foot, &parts.Foot}};
    for (const auto& [part, slot] : slots) {
        const MeshPtr mesh = Assets::Shared<Mesh>(fmt::format("Wardrobe/{}/body/{}", character.key, int(part)),
                                                  [&base, &anatomy, part, &character] {
                                                      return Dyeable(
                                                          [&](Color dye) {
                                                              PersonLook look = base;
                                                              // Only the skin colour is varied, so Dyeable leaves
                                                              // alone whatever in the mesh doesn't depend on it.
                                                              look.skin = dye;
                                                              return PersonMeshes::Skin(look, anatomy, part);
                                                          },
                                                          character.female);
                                                  });
        *slot = AddPart(body, fmt::format("part{}", int(part)), mesh, part == Head ? head : skin, bones, bones.front());
    }
    look.bodyPartsManager = parts;

    auto& tones = figure.Add<CharcterCustomizationSkin>();
    tones.skins = SkinTextures();
    tones.bodyMaterial = skin;
    tones.headMaterial = head;
    look.skin = tones;

    const MaterialPtr eyes = WardrobeMaterial(character.key + "/eyes");
    const MeshPtr eyeMesh = Assets::Shared<Mesh>("Wardrobe/" + character.key + "/eyes", [&] {
        return Dyeable(
            [&](Color dye) {
                PersonLook look = base;
                look.eyeColor = dye;
                return PersonMeshes::Eyes(look, anatomy);
            },
            character.female);
    });
    AddPart(figure, "Eyes", eyeMesh, eyes, bones, bones.front());
    auto& eye = figure.Add<CharacterCustomizationEye>();
    eye.eyeMaterial = eyes;
    eye.selectedColor = character.eyeColor;
    look.eye = eye;
}

void AddHair(SceneObject& figure, CharacterCustomization& look, const CharacterData& character, const PersonLook& base,
             const Anatomy& anatomy, const std::vector<Ref<Transform>>& bones) {
    SceneObject& holder = figure.AddChild("Hair");
    auto& hair = figure.Add<CharacterCustomizationHair>();
    hair.headMaterial = WardrobeMaterial(character.key + "/head");
    hair.selectedColor = character.hairColor;
    // Every style is attached as its own renderer and entered in the list, so changing hair is a
    // matter of showing another one, not of building a mesh.
    for (const HairData& entry : character.hair) {
        const MeshPtr mesh = Assets::Shared<Mesh>("Wardrobe/" + character.key + "/hair/" + entry.id, [&] {
            return Dyeable(
                [&](Color dye) {
                    PersonLook look = base;
                    look.hair = entry.style;
                    look.hairColor = dye;
                    return PersonMeshes::Hair(look, anatomy);
                },
                character.female);
        });
        auto& renderer = AddPart(holder, entry.id, mesh, WardrobeMaterial(character.key + "/hair/" + entry.id), bones,
                                 bones.front());
        // There are just two hairlines, made on first use. Styles that want a scalp but aren't
        // receding share the crop's, and the others get a null texture.
        static const TexturePtr kCrop = Scalp(PersonLook::Hair::Crop), kReceding = Scalp(PersonLook::Hair::Receding);
        const TexturePtr scalp =
            entry.scalp ? (entry.style == PersonLook::Hair::Receding ? kReceding : kCrop) : TexturePtr();
        hair.hairList.push_back({entry.id, renderer, scalp, entry.price, entry.isDefault});
    }
    look.hair = hair;
}

void AddClothes(SceneObject& figure, CharacterCustomization& look, const CharacterData& character,
                const PersonLook& base, const Anatomy& anatomy, const std::vector<Ref<Transform>>& bones) {
    SceneObject& wardrobe = figure.AddChild("Clothes");
    const Catalogue& catalogue = Wardrobe();
    for (std::size_t at = 0; at < catalogue.items.size(); ++at) {
        const ItemData& item = catalogue.items[at];
        if (!item.gender.empty() && item.gender != character.key) continue;
        // What a garment covers is found as it is made, once for either character.
        static std::map<std::string, PersonMeshes::BodyParts, std::less<>> coverings;
        const std::string name = "Wardrobe/" + character.key + "/" + item.id;
        const MeshPtr mesh = Assets::Shared<Mesh>(name, [&] {
            return Dyeable(
                [&](Color dye) {
                    const PersonMeshes::Garment garment = Tailor(base, anatomy, item, dye);
                    // Runs in both the white and the black build and stores the same parts each
                    // time, since the dye doesn't affect what is covered.
                    coverings[name] = garment.covers;
                    return garment.mesh;
                },
                character.female);
        });
        // Must come after the mesh has been fetched, because building it fills the entry. For a
        // later avatar the mesh already exists and the entry is still in the static map.
        const PersonMeshes::BodyParts covers = coverings[name];

        SceneObject& holder = wardrobe.AddChild(item.id);
        auto& piece = holder.Add<CharacterCustomizationItemObject>();
        piece.itemData = item.data;
        piece.subCategory = item.subCategory;
        piece.bodyPartsToHide = HiderOf(covers);
        piece.itemObject =
            AddPart(holder, "Mesh", mesh, WardrobeMaterial(character.key + "/" + item.id), bones, bones.front());
        // The price belongs to the item and is repeated for each skin: an item at 50 with three
        // skins lists three entries at 50.
        for (std::size_t skin = 0; skin < item.skins.size(); ++skin)
            piece.skins.push_back({item.skins[skin].id, ItemTextures()[at][skin], item.price});
        // Default clothes end up in catalogue order, not in the order of the character's own list.
        if (std::ranges::find(character.defaults, item.id) != character.defaults.end())
            look.defaultClothes.push_back(piece);
    }
}

void BuildAvatar(SceneObject& root, const CharacterData& character) {
    const PersonLook base = BaseLook(character);
    const Anatomy anatomy(base);

    auto& look = root.Add<CharacterCustomization>();
    look.characterSaveKey = character.key;
    SceneObject& figure = root.AddChild("Figure");
    // Scales the figure as a whole, so bones and meshes keep their fit: a height of 1.98 m gives
    // 1.98 / 1.8 = 1.1.
    figure.transform().SetLocalScale(Vec3(character.height / Skeleton::kHeight));
    const std::vector<Ref<Transform>> bones = Skeleton::Build(figure, character.female);
    AddBody(figure, look, character, base, anatomy, bones);
    AddHair(figure, look, character, base, anatomy, bones);
    AddClothes(figure, look, character, base, anatomy, bones);
    // Added once the body, hair and clothes are in place under the figure.
    look.skinnedMeshMerger = figure.Add<kits::SkinnedMeshCombiner>();

    auto& animator = root.Add<Animator>();
    animator.SetController(Motions::Controller());
    animator.Play(People::kStanding);
}

}  // namespace

void LoadWardrobe() {
    (void)Wardrobe();
}

// Reads into a temporary that is thrown away, so checking a file never disturbs the catalogue in
// use.
void CheckWardrobe(const DataNode& file) {
    (void)ReadCatalogue(file);
}

ItemCategory WardrobeCategory(std::string_view id) {
    if (ItemCategory found = FindCategory(Wardrobe(), std::string(id))) return found;
    throw std::invalid_argument(fmt::format("The wardrobe has no category \"{}\"", id));
}

ItemSubCategory WardrobeSubCategory(std::string_view id) {
    for (const auto& [known, sub] : Wardrobe().subCategories)
        if (known == id) return sub;
    throw std::invalid_argument(fmt::format("The wardrobe has no sub-category \"{}\"", id));
}

Template WardrobeAvatar(bool female) {
    // The builder captures just the flag and asks for the catalogue when it runs, so making a
    // template doesn't load the file.
    return {female ? kFemaleWardrobeKey : kMaleWardrobeKey,
            [female](SceneObject& root) { BuildAvatar(root, female ? Wardrobe().woman : Wardrobe().man); }};
}

}  // namespace content
