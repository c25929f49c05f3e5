/*
 * Dresses an avatar from the player's saved data and writes choices back to it. The root component
 * finds the entry under its save key, or uses a detached one while no profile is loaded, and the
 * items, hair, skin and eyes reach it through Data() to read and EditData() to write. Each of them
 * fills in missing defaults and applies its textures, colours or visibility; category priorities
 * then settle which worn item hides another. Initialize() has to run before the other calls on a
 * part, as it hands over the owner through which the save is found.
 */
#include "characters/appearance/CharacterCustomization.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "shell/flow/GameState.h"
#include "shell/flow/SequenceEvent.h"
#include "shell/profile/GameData.h"
#include "shell/profile/GameDataHandle.h"

namespace KorvelStudios {

using namespace engine;

namespace {

const PropertyId kBaseMap = "_BaseMap";
const PropertyId kHairMap = "_Hair_Map";
const PropertyId kHairColor = "_Hair_Color";
const PropertyId kHairAlpha = "_Hair_Alpha";
const PropertyId kColor = "_Color";

/// The object under `key`, made empty when the key is absent. A node of another type is left alone, and reads as
/// missing, until the player stores something there.
Json Ensure(Json parent, std::string_view key) {
    // Json acts as a handle to a node, so setting through this by-value parameter changes the
    // stored tree.
    if (parent.IsObject() && !parent.Has(key)) parent.Set(key, Json::Object());
    return parent[key];
}

// Alpha is not stored; ReadColor() gives it back as 1.
void WriteColor(Json node, Color color) {
    Json stored = node["color"].AsObject();
    stored.Set("r", color.r);
    stored.Set("g", color.g);
    stored.Set("b", color.b);
}

// Empty when no colour object is stored, which lets callers tell a missing colour from black.
std::optional<Color> ReadColor(const Json& node) {
    const Json stored = node["color"];
    if (!stored.IsObject()) return {};
    return Color{stored["r"].AsFloat(), stored["g"].AsFloat(), stored["b"].AsFloat(), 1.f};
}

// The material itself and not a copy: what is set on it shows on every renderer that shares it.
MaterialPtr SharedMaterialOf(const Ref<SkinnedMeshRenderer>& renderer) {
    return renderer && !renderer->materials.empty() ? renderer->materials.front() : nullptr;
}

}  // namespace

// Compares the squared distance over four channels, so the limit is a distance of about 0.00001. A
// difference of 0.000005 in one channel gives 2.5e-11 and counts as equal; a step of 1/255 gives
// about 1.5e-5 and does not.
bool SameColor(Color a, Color b) {
    const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al < 9.9999994e-11f;
}

// ---- Items ----

const std::string& CharacterCustomizationItemObject::Id() const {
    // The result is a reference, so an item without data needs an empty string that outlives the
    // call.
    static const std::string kNone;
    return itemData ? itemData->itemId : kNone;
}

const ItemCategory& CharacterCustomizationItemObject::Category() const {
    static const ItemCategory kNone;
    return itemData ? itemData->category : kNone;
}

void CharacterCustomizationItemObject::Initialize(CharacterCustomization& owner) {
    // The owner goes first, because loading reads the save through it.
    characterCustomization = owner;
    LoadCustomizations();
}

Json CharacterCustomizationItemObject::CategorySave() const {
    return characterCustomization->Data()["categories"][Category() ? Category()->categoryId : ""];
}

Json CharacterCustomizationItemObject::ItemSave() const {
    return characterCustomization->Data()["customitems"][Id()];
}

// The writing counterpart of CategorySave(): AsObject() at each level provides an object to set
// values in, where the reading path may end at a node that is absent.
Json CharacterCustomizationItemObject::EditCategory() const {
    return characterCustomization->EditData()["categories"]
        .AsObject()[Category() ? Category()->categoryId : ""]
        .AsObject();
}

Json CharacterCustomizationItemObject::EditItem() const {
    return characterCustomization->EditData()["customitems"].AsObject()[Id()].AsObject();
}

// A body part counts as owned without any entry in the save.
bool CharacterCustomizationItemObject::isPurchasedItem() const {
    return isBodyPart || ItemSave()["ispurchased"].AsBool(false);
}

bool CharacterCustomizationItemObject::isSkinUnlocked(const std::string& skinId) const {
    // A body part without skins has nothing to unlock. One with skins goes on to the check of the
    // saved flag, like any other item.
    if (isBodyPart && skins.empty()) return true;
    if (!isPurchasedItem()) return false;
    return ItemSave()["skins"][skinId]["purchased"].AsBool(false);
}

// The saved choice is returned without a look at the skin list. Only when no text is saved does
// the first skin take its place.
std::string CharacterCustomizationItemObject::GetSelectedSkin() const {
    if (skins.empty()) return "";
    const Json selected = ItemSave()["skins"]["selectedskin"];
    return selected.IsText() ? selected.AsText() : skins.front().skinId;
}

int CharacterCustomizationItemObject::GetSelectedSkinIndex() const {
    const std::string selected = GetSelectedSkin();
    for (std::size_t i = 0; i < skins.size(); ++i)
        if (skins[i].skinId == selected) return int(i);
    return 0;
}

TexturePtr CharacterCustomizationItemObject::GetTexture2D(const std::string& skinId) const {
    for (const ItemSkin& skin : skins)
        if (skin.skinId == skinId) return skin.texture;
    return nullptr;
}

TexturePtr CharacterCustomizationItemObject::GetTexture(int index) const {
    // An index outside the list throws, a negative one included, since the cast turns it into a
    // huge number.
    return skins.at(std::size_t(index)).texture;
}

// Zero means that there is nothing to pay: the skin is unlocked already, costs nothing or is not
// in the list.
int CharacterCustomizationItemObject::GetPrice(const std::string& skinId) const {
    if (isSkinUnlocked(skinId)) return 0;
    for (const ItemSkin& skin : skins)
        if (skin.skinId == skinId) return skin.price;
    return 0;
}

void CharacterCustomizationItemObject::PurchaseItem(int skinIndex) {
    PurchaseItem(skins.empty() ? std::string() : skins.at(std::size_t(skinIndex)).skinId);
}

// Only records the purchase in the save; no price is looked at or charged here.
void CharacterCustomizationItemObject::PurchaseItem(const std::string& skinId) {
    // Both checks are needed, since an owned item can still lack this skin. Buying a second skin
    // sets the item's flag again, which changes nothing.
    if (isPurchasedItem() && isSkinUnlocked(skinId)) return;
    Json item = EditItem();
    item.Set("ispurchased", true);
    PurchaseSkin(skinId);
    Log::Info("Comprado com sucesso {}", item.ToText());
}

void CharacterCustomizationItemObject::PurchaseSkin(const std::string& skinId) {
    EditItem()["skins"].AsObject()[skinId].AsObject().Set("purchased", true);
}

void CharacterCustomizationItemObject::SetSkinSelected(const std::string& skinId) {
    // The choice is stored beside the skins' own entries in one object, so no skin may have
    // "selectedskin" as its id.
    EditItem()["skins"].AsObject().Set("selectedskin", skinId);
}

// A category that another one has switched off keeps its selectedItem but reads as not selected.
// The choice is therefore still there once the flag is cleared.
bool CharacterCustomizationItemObject::IsSelectedInCategory() const {
    const Json saved = CategorySave();
    if (saved["overrided"].AsBool(false)) return false;
    const Json selected = saved["selectedItem"];
    return selected.IsText() && selected.AsText() == Id();
}

bool CharacterCustomizationItemObject::IsSelectedItemAndSkin(const std::string& skinId) const {
    return GetSelectedSkin() == skinId && IsSelectedInCategory();
}

// Changes the save and the item's flags only. The objects on the avatar follow when
// SetObjectActive() or LoadCustomizations() runs.
void CharacterCustomizationItemObject::SetSelectedItemOnCategory() {
    if (!isPurchasedItem()) return;
    Json saved = EditCategory();
    saved.Set("selectedItem", Id());
    saved.Set("overrided", false);
    isOverrided = false;
    isSelectedOnCategory = true;
    OverrideCategories();
}

// Flags the disabled categories in the save and leaves their selectedItem alone. Choosing an item
// in one of them later clears its flag again.
void CharacterCustomizationItemObject::OverrideCategories() {
    if (!Category()) return;
    for (const ItemCategory& disabled : Category()->categoriesToDisable)
        characterCustomization->EditData()["categories"].AsObject()[disabled->categoryId].AsObject().Set("overrided",
                                                                                                         true);
}

void CharacterCustomizationItemObject::AddToCategoryAndSelect(int skinIndex) {
    // The purchase comes first, because SetSelectedItemOnCategory() turns away an item that is not
    // owned.
    PurchaseItem(skinIndex);
    SetSelectedItemOnCategory();
    if (!skins.empty()) SetSkinSelected(skins.at(std::size_t(skinIndex)).skinId);
}

void CharacterCustomizationItemObject::LoadCustomizations() {
    if (!characterCustomization) return;
    const Json entry = characterCustomization->Data();
    // Both entries are created before anything is read or applied.
    if (Category()) Ensure(Ensure(entry, "categories"), Category()->categoryId);
    if (itemData) Ensure(Ensure(entry, "customitems"), Id());
    const std::string skinId = GetSelectedSkin();

    const Json saved = CategorySave();
    isOverrided = saved["overrided"].AsBool(false);
    // Unlike IsSelectedInCategory(), this stays true while the category is overridden.
    // HandleCategoryConflicts() needs the difference to know which hidden items it may bring back.
    isSelectedOnCategory = saved["selectedItem"].IsText() && saved["selectedItem"].AsText() == Id();
    SetObjectActive(IsSelectedInCategory());
    ApplySkinToMaterial(skinId);
    if (IsSelectedInCategory()) HandleCategoryConflicts();
}

// Shows or hides the item, keeps its place on the body parts list in step, and then lets it hide
// or bring back items of the categories it disables. That last step calls this method on those
// items, so one change can run on through several categories.
void CharacterCustomizationItemObject::SetObjectActive(bool value) {
    if (itemObject) itemObject->object().SetActive(value);
    // Set before the conflict pass, which reads it to decide whether to hide others or bring them
    // back. An item without a renderer still counts as active.
    isActive = value;
    if (value) isOverrided = false;
    if (characterCustomization && characterCustomization->bodyPartsManager) {
        if (value)
            characterCustomization->bodyPartsManager->RegisterHider(*this);
        else
            characterCustomization->bodyPartsManager->UnregisterHider(*this);
    }
    HandleCategoryConflicts();
}

// Works in both directions. Say a dress disables the trousers' category: putting it on marks the
// worn trousers as overridden and hides them, and taking it off finds them still selected and
// marked, clears the mark and shows them.
void CharacterCustomizationItemObject::HandleCategoryConflicts() {
    if (!characterCustomization || !Category() || Category()->categoriesToDisable.empty()) return;
    for (const ItemCategory& disabled : Category()->categoriesToDisable) {
        for (const Ref<CharacterCustomizationItemObject>& other :
             characterCustomization->GetItemsByCategory(disabled)) {
            // An item hidden by a conflict is no longer active, so the saved choice is what lets
            // it take part in coming back. While this item is only a store preview, the saved
            // choice does not count, and just the items now shown are affected.
            const bool takesPart = other->isActive || (other->isSelectedOnCategory && !isPreviewOnStore);
            if (!takesPart) continue;
            if (isActive && !other->isOverrided) {
                // Marked before the call, because hiding the other item starts its own conflict
                // pass; one that comes round to the same item finds it settled.
                other->isOverrided = true;
                other->SetObjectActive(false);
            } else if (!isActive && other->isOverrided) {
                other->isOverrided = false;
                other->SetObjectActive(true);
            }
        }
    }
}

// Sets the texture on the shared material, unlike ApplyCustomization(), which gives the renderer
// its own. An id that is not in the list sets a null texture, while an item without skins keeps
// the texture its material came with.
void CharacterCustomizationItemObject::ApplySkinToMaterial(const std::string& skinId) {
    if (skins.empty() || !itemData || !itemObject) return;
    if (const MaterialPtr material = SharedMaterialOf(itemObject)) material->SetTexture(kBaseMap, GetTexture2D(skinId));
}

// An unknown skin or a renderer without a first material is logged, and the look stays as it was.
void CharacterCustomizationItemObject::ApplyCustomization(const std::string& skinId) {
    if (!itemData) return Log::Error("ItemData is null.");
    const TexturePtr texture = GetTexture2D(skinId);
    if (!texture || !itemObject || itemObject->materials.empty() || !itemObject->materials.front())
        return Log::Error("Texture or SkinnedMeshRenderer is null.");
    // Its own copy, so that no other avatar changes with it.
    const MaterialPtr own = itemObject->materials.front()->Copy();
    own->SetTexture(kBaseMap, texture);
    itemObject->materials.front() = own;
}

void CharacterCustomizationItemObject::OnDestroy() {
    // The manager holds plain pointers to its hiders, so the item has to leave the list before it
    // is gone.
    if (characterCustomization && characterCustomization->bodyPartsManager)
        characterCustomization->bodyPartsManager->UnregisterHider(*this);
}

// ---- Hair ----

void CharacterCustomizationHair::Initialize(CharacterCustomization& owner) {
    characterCustomization = owner;
    LoadCustomizations();
}

Json CharacterCustomizationHair::ItemSave() const {
    return characterCustomization->Data()["customitems"]["hairitem"];
}

void CharacterCustomizationHair::LoadCustomizations() {
    if (!characterCustomization) return;
    Json saved = Ensure(Ensure(characterCustomization->Data(), "customitems"), "hairitem");
    // A saved colour wins over the component's own; when none is saved, the component's colour is
    // written as the first choice.
    if (const auto color = ReadColor(saved))
        selectedColor = *color;
    else if (saved.IsObject())
        WriteColor(saved, selectedColor);
    // Applies only while no hair has been chosen. If several are marked as default, the last one
    // stands, just as in GetIndexOfSelectedHair().
    if (saved.IsObject() && !saved.Has("selectedItem"))
        for (const Hair& entry : hairList)
            if (entry.defaultHair) saved.Set("selectedItem", entry.hairId);
    ApplyHair(saved["selectedItem"].AsText());
}

// An id that matches no entry changes nothing, so the hair now shown stays.
void CharacterCustomizationHair::ApplyHair(const std::string& hairId) {
    for (std::size_t i = 0; i < hairList.size(); ++i)
        if (hairList[i].hairId == hairId) ApplyHair(int(i), selectedColor);
}

// Goes through the whole list, since the hairs that are not chosen have to be switched off. Their
// materials take the colour too.
void CharacterCustomizationHair::ApplyHair(int index, Color color) {
    for (std::size_t i = 0; i < hairList.size(); ++i) {
        const Hair& entry = hairList[i];
        const bool chosen = int(i) == index;
        // Done before the mesh check, so that a hair without a mesh still reaches the head. One
        // without a head texture sets the alpha to 0, which clears what the previous hair left
        // there.
        if (chosen && headMaterial) {
            headMaterial->SetTexture(kHairMap, entry.headTextureHair);
            headMaterial->SetColor(kHairColor, color);
            headMaterial->SetFloat(kHairAlpha, entry.headTextureHair ? 1.f : 0.f);
        }
        if (!entry.skinnedMesh) continue;
        entry.skinnedMesh->object().SetActive(chosen);
        if (const MaterialPtr material = SharedMaterialOf(entry.skinnedMesh)) material->SetColor(kColor, color);
    }
}

int CharacterCustomizationHair::GetPrice(int index) const {
    return hairList.at(std::size_t(index)).price;
}

// Hair that is free or marked as default needs no entry in the save.
bool CharacterCustomizationHair::IsPurchased(int index) const {
    const Hair& entry = hairList.at(std::size_t(index));
    return entry.price == 0 || entry.defaultHair || ItemSave()[entry.hairId]["purchased"].AsBool(false);
}

void CharacterCustomizationHair::PurchaseHair(int index) {
    const Json saved = characterCustomization->EditData()["customitems"].AsObject()["hairitem"].AsObject();
    // Purchases lie beside "selectedItem" and "color" in the same object, so a hair's id must
    // differ from those two keys.
    saved[hairList.at(std::size_t(index)).hairId].AsObject().Set("purchased", true);
}

// Saves the choice without showing it; ApplyHair() does that.
void CharacterCustomizationHair::SaveSelectHair(int index) {
    characterCustomization->EditData()["customitems"].AsObject()["hairitem"].AsObject().Set(
        "selectedItem", hairList.at(std::size_t(index)).hairId);
}

void CharacterCustomizationHair::SaveColor(Color color) {
    WriteColor(characterCustomization->EditData()["customitems"].AsObject()["hairitem"].AsObject(), color);
    // Kept in step with the save, as ApplyHair() by id tints with this colour. The materials are
    // not touched here.
    selectedColor = color;
}

// When the saved id is missing or not in the list, the last hair marked as default is taken, and
// without one the index is 0. An empty list gives 0 as well, so check the list before using the
// result.
int CharacterCustomizationHair::GetIndexOfSelectedHair() const {
    const Json selected = ItemSave()["selectedItem"];
    for (std::size_t i = 0; i < hairList.size(); ++i)
        if (selected.IsText() && hairList[i].hairId == selected.AsText()) return int(i);
    int fallback = 0;
    for (std::size_t i = 0; i < hairList.size(); ++i)
        if (hairList[i].defaultHair) fallback = int(i);
    return fallback;
}

// ---- Body skin ----

void CharcterCustomizationSkin::Initialize(CharacterCustomization& owner) {
    characterCustomization = owner;
    LoadCustomizations();
}

Json CharcterCustomizationSkin::ItemSave() const {
    return characterCustomization->Data()["customitems"]["bodyskin"];
}

void CharcterCustomizationSkin::LoadCustomizations() {
    if (!characterCustomization) return;
    Json saved = Ensure(Ensure(characterCustomization->Data(), "customitems"), "bodyskin");
    // Without a saved choice the first skin is stored as selected, so IsSelected() agrees with
    // what is shown.
    if (saved.IsObject() && !saved.Has("selected") && !skins.empty()) saved.Set("selected", skins.front().skinId);
    ApplySkinToMaterial(saved["selected"].AsText());
}

// An unknown id leaves both materials as they are.
void CharcterCustomizationSkin::ApplySkinToMaterial(const std::string& skinId) {
    for (std::size_t i = 0; i < skins.size(); ++i)
        if (skins[i].skinId == skinId) ApplySkinToMaterial(int(i));
}

void CharcterCustomizationSkin::ApplySkinToMaterial(int index) {
    const Skin& chosen = skins.at(std::size_t(index));
    if (bodyMaterial) bodyMaterial->SetTexture(kBaseMap, chosen.textureBody);
    if (headMaterial) headMaterial->SetTexture(kBaseMap, chosen.textureHead);
}

bool CharcterCustomizationSkin::IsSelected(int index) const {
    const Json selected = ItemSave()["selected"];
    return selected.IsText() && selected.AsText() == skins.at(std::size_t(index)).skinId;
}

void CharcterCustomizationSkin::SaveSelected(int index) {
    characterCustomization->EditData()["customitems"].AsObject()["bodyskin"].AsObject().Set(
        "selected", skins.at(std::size_t(index)).skinId);
}

// Zero also stands for no match and for an empty list.
int CharcterCustomizationSkin::GetIndexOfSelectedSkin() const {
    for (std::size_t i = 0; i < skins.size(); ++i)
        if (IsSelected(int(i))) return int(i);
    return 0;
}

// ---- Eyes ----

void CharacterCustomizationEye::Initialize(CharacterCustomization& owner) {
    characterCustomization = owner;
    LoadCustomizations();
}

Json CharacterCustomizationEye::ItemSave() const {
    // The eyes share this node with the body skin. They use its "color" and the skin uses
    // "selected", so neither overwrites the other.
    return characterCustomization->Data()["customitems"]["bodyskin"];
}

void CharacterCustomizationEye::LoadCustomizations() {
    if (!characterCustomization) return;
    Json saved = Ensure(Ensure(characterCustomization->Data(), "customitems"), "bodyskin");
    // Writes the default before reading back. If the node is not an object, nothing is written and
    // the component's own colour is applied.
    if (saved.IsObject() && !ReadColor(saved)) WriteColor(saved, selectedColor);
    if (const auto color = ReadColor(saved)) selectedColor = *color;
    ApplyColorToMaterial(selectedColor);
}

void CharacterCustomizationEye::ApplyColorToMaterial(Color color) {
    if (eyeMaterial) eyeMaterial->SetColor(kColor, color);
}

// Compares with the colour in memory, which matches the save after LoadCustomizations() or
// SaveColor().
bool CharacterCustomizationEye::IsSelected(Color color) const {
    return SameColor(color, selectedColor);
}

void CharacterCustomizationEye::SaveColor(Color color) {
    WriteColor(characterCustomization->EditData()["customitems"].AsObject()["bodyskin"].AsObject(), color);
    selectedColor = color;
}

// ---- The whole look ----

Json CharacterCustomization::Data() const {
    if (detached_) return *detached_;
    return GameData::player["charactersdata"][characterSaveKey];
}

// Creates the levels down to the character's entry as needed. Changes made to a detached entry are
// gone once a profile takes its place.
Json CharacterCustomization::EditData() const {
    if (detached_) return *detached_;
    return GameData::player["charactersdata"].AsObject()[characterSaveKey].AsObject();
}

void CharacterCustomization::OnCreate() {
    // Connected at creation, so no load after that is missed. One that comes before initialization
    // is ignored by Rebind(), and Initialize() then reads the profile itself.
    GameDataHandle::onGamedataLoad.Connect(this, &CharacterCustomization::Rebind);
}

void CharacterCustomization::OnEnable() {
    // The first enabling comes before initialization and does nothing here. Later ones read the
    // save again, which may have changed in the meantime.
    if (initialized) LoadItems();
}

void CharacterCustomization::Start() {
    Run(Initialize());
}

Routine CharacterCustomization::Initialize() {
    customizationItems = object().GetAllInChildren<CharacterCustomizationItemObject>();
    // Waits once and not until the profile arrives. If it is still empty afterwards, the avatar is
    // dressed from a detached entry, and Rebind() moves it to the real one later.
    if (GameData::player.Count() == 0) co_await RealSeconds(kProfileWait);
    InitializeCustomizations();
}

// Picks the entry that Data() and EditData() work on, and returns whether the character already
// had one. Without a profile, or with an entry made just now, the answer is false and the callers
// put on the default clothes.
bool CharacterCustomization::CheckSaveGame() {
    if (GameData::player.Count() == 0) {
        detached_ = Json::Object();
        return false;
    }
    detached_.reset();
    Json all = GameData::player["charactersdata"];
    if (!all.Exists()) all = GameData::player["charactersdata"].AsObject();
    if (all.IsObject() && all.Has(characterSaveKey)) return true;
    Ensure(all, characterSaveKey);
    return false;
}

void CharacterCustomization::InitializeCustomizations() {
    // Comes before the parts are initialized, because each of them reads the entry chosen here.
    isNew_ = !CheckSaveGame();
    categories.clear();
    if (hair) hair->Initialize(*this);
    if (skin) skin->Initialize(*this);
    if (eye) eye->Initialize(*this);
    Log::Info("initializing Character customization");
    for (const Ref<CharacterCustomizationItemObject>& item : customizationItems) {
        item->Initialize(*this);
        // A category is added once for each of its items, so three hats list theirs three times.
        if (item->Category()) categories.push_back(item->Category());
    }
    // Must follow the items' initialization, as choosing an item writes through the owner it was
    // given there.
    if (isNew_) PutOnDefaultClothes();
    if (skinnedMeshMerger && hair)
        for (const CharacterCustomizationHair::Hair& entry : hair->hairList)
            if (entry.skinnedMesh) skinnedMeshMerger->leaveOut.emplace_back(entry.skinnedMesh->object());
    ResolveCategoryPriorities();
    // Owned by the avatar: one that is gone by then, after leaving a car say, is never merged.
    if (GameState::GameplayState())
        SequenceEvent::CallDelay(
            this, [this] { CombineMeshes(); }, kCombineDelay);
    // Set last. Until then OnEnable(), Rebind() and LoadItems() return without doing anything.
    initialized = true;
}

void CharacterCustomization::PutOnDefaultClothes() {
    // Buys, selects and saves each default item with its first skin; an item without skins ignores
    // the index.
    for (const Ref<CharacterCustomizationItemObject>& item : defaultClothes)
        if (item) item->AddToCategoryAndSelect(0);
    // The whole list is loaded again, not just the defaults, so that items which lost their
    // category are hidden.
    for (const Ref<CharacterCustomizationItemObject>& item : customizationItems) item->LoadCustomizations();
}

void CharacterCustomization::Rebind() {
    if (!initialized) return;
    // The entry has to be chosen anew before loading, since the avatar may have been using a
    // detached one.
    isNew_ = !CheckSaveGame();
    if (isNew_) PutOnDefaultClothes();
    LoadItems();
}

void CharacterCustomization::LoadItems() {
    if (!initialized) return;
    for (const Ref<CharacterCustomizationItemObject>& item : customizationItems)
        if (item) item->LoadCustomizations();
    if (hair) hair->LoadCustomizations();
    if (skin) skin->LoadCustomizations();
    if (eye) eye->LoadCustomizations();
    // Loading an item that is not worn can show one its category disables: settle who wins again.
    ResolveCategoryPriorities();
}

// Lets the worn item of the highest category settle its conflicts first. Priorities 5, 10 and 1
// are handled as 10, 5, 1, and equal ones keep the order of their items. Sorting a copy leaves
// `categories` as it was.
void CharacterCustomization::ResolveCategoryPriorities() {
    std::vector<ItemCategory> ordered = categories;
    std::ranges::stable_sort(ordered, std::greater<>(), [](const ItemCategory& c) { return c->priority; });
    for (const ItemCategory& category : ordered) {
        for (const Ref<CharacterCustomizationItemObject>& item : GetItemsByCategory(category)) {
            // Asks the save and not isActive, so an item that a higher category has just hidden
            // still gets its turn.
            if (!item->IsSelectedInCategory()) continue;
            item->HandleCategoryConflicts();
            // A category stores one selected id, so the search ends at the first match.
            break;
        }
    }
}

void CharacterCustomization::CombineMeshes() {
    if (skinnedMeshMerger) skinnedMeshMerger->CombineMeshes();
}

// Keeps the order of customizationItems. A null category matches the items that have none.
std::vector<Ref<CharacterCustomizationItemObject>> CharacterCustomization::GetItemsByCategory(
    const ItemCategory& category) const {
    std::vector<Ref<CharacterCustomizationItemObject>> found;
    for (const Ref<CharacterCustomizationItemObject>& item : customizationItems)
        if (item && item->Category() == category) found.push_back(item);
    return found;
}

// Items that fit any subcategory of the main category come first, followed by those of this one.
// `subCategory` must not be null.
std::vector<Ref<CharacterCustomizationItemObject>> CharacterCustomization::GetItemsBySubCategory(
    const ItemSubCategory& subCategory) const {
    std::vector<Ref<CharacterCustomizationItemObject>> found;
    for (const Ref<CharacterCustomizationItemObject>& item : customizationItems)
        if (item && item->ShowOnAnySubCategory && item->Category() == subCategory->mainCategory) found.push_back(item);
    for (const Ref<CharacterCustomizationItemObject>& item : customizationItems)
        if (item && item->subCategory == subCategory) found.push_back(item);
    return found;
}

Ref<CharacterCustomizationItemObject> CharacterCustomization::GetItem(const std::string& itemId) const {
    for (const Ref<CharacterCustomizationItemObject>& item : customizationItems)
        if (item && item->Id() == itemId) return item;
    return {};
}

// Knows only the categories of this avatar's own items, as collected during initialization.
ItemCategory CharacterCustomization::GetCategoryById(const std::string& categoryId) const {
    for (const ItemCategory& category : categories)
        if (category->categoryId == categoryId) return category;
    return nullptr;
}

// Lists the saved categories that have a selected item, in the order of the save. One that is
// overridden is included, since only selectedItem is looked at; one that none of the avatar's
// items belongs to is left out.
std::vector<ItemCategory> CharacterCustomization::GetActiveCategories() const {
    std::vector<ItemCategory> active;
    for (const auto& [id, saved] : Data()["categories"].Members()) {
        const Json selected = saved["selectedItem"];
        if (!selected.IsText() || selected.AsText().empty()) continue;
        if (ItemCategory category = GetCategoryById(id)) active.push_back(std::move(category));
    }
    return active;
}

}  // namespace KorvelStudios
