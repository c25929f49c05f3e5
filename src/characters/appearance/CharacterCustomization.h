#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "characters/appearance/BodyParts.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Json.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "kits/mesh_combiner/SkinnedMeshCombiner.h"

namespace KorvelStudios {

/// A kind of garment, such as hats or tops. Catalogue data: nothing changes it at run time.
struct CharacterCustomiationItemCategorySO {
    std::string categoryName;
    std::string categoryId;  ///< its key in the save tree
    int priority = 0;        ///< conflicts are settled highest first
    bool canBeEmpty = true;
    /// Worn items of these are hidden while an item of this one shows: a dress hides tops and bottoms.
    std::vector<std::shared_ptr<const CharacterCustomiationItemCategorySO>> categoriesToDisable;
};
using ItemCategory = std::shared_ptr<const CharacterCustomiationItemCategorySO>;

struct CharacterCustomizationItemDataSO {
    ItemCategory category;
    std::string itemId;  ///< its key in the save tree
};

/// A shelf of the shop that lists part of a category.
struct CharacterCustomizationItemSubCategory {
    ItemCategory mainCategory;
    std::string SubCategoryName;
};
using ItemSubCategory = std::shared_ptr<const CharacterCustomizationItemSubCategory>;

class CharacterCustomization;

/// Two colours count as one when they are this close, summed over the squares of the four channels.
bool SameColor(engine::Color a, engine::Color b);

/// One wearable piece of an avatar, with the textures it comes in.
class CharacterCustomizationItemObject : public engine::Component, public ICharacterBodyPartHider {
public:
    struct ItemSkin {
        std::string skinId;
        engine::TexturePtr texture;
        int price = 0;  ///< money
    };

    std::vector<ItemSkin> skins;
    engine::Ref<CharacterCustomization> characterCustomization;
    std::shared_ptr<const CharacterCustomizationItemDataSO> itemData;
    ItemSubCategory subCategory;
    bool ShowOnAnySubCategory = false;
    bool isBodyPart = false;  ///< part of the body rather than clothing: always owned
    engine::Ref<engine::SkinnedMeshRenderer> itemObject;
    CharacterBodyPartHider bodyPartsToHide;

    // Worked out again by every load.
    bool isOverrided = false;  ///< hidden under an item of a category that disables this one's
    bool isSelectedOnCategory = false;
    bool isPreviewOnStore = false;  ///< listed on an open shop screen; only the screens change it
    bool isActive = false;

    void Initialize(CharacterCustomization& owner);
    /// The entries of the save tree, read as they stand: a node of another type reads as missing.
    engine::Json CategorySave() const;
    engine::Json ItemSave() const;

    bool isPurchasedItem() const;
    bool isSkinUnlocked(const std::string& skinId) const;
    std::string GetSelectedSkin() const;
    int GetSelectedSkinIndex() const;
    engine::TexturePtr GetTexture2D(const std::string& skinId) const;
    engine::TexturePtr GetTexture(int index) const;
    int GetPrice(const std::string& skinId) const;
    void PurchaseItem(int skinIndex);
    void PurchaseItem(const std::string& skinId);
    void PurchaseSkin(const std::string& skinId);
    void SetSkinSelected(const std::string& skinId);
    bool IsSelectedInCategory() const;
    bool IsSelectedItemAndSkin(const std::string& skinId) const;
    void SetSelectedItemOnCategory();
    void OverrideCategories();
    void AddToCategoryAndSelect(int skinIndex);
    void LoadCustomizations();
    void SetObjectActive(bool value);
    void HandleCategoryConflicts();
    void ApplySkinToMaterial(const std::string& skinId);
    /// Gives this item alone the skin's texture; reports a missing part in the log and changes nothing.
    void ApplyCustomization(const std::string& skinId);
    CharacterBodyPartHider GetPartHider() const override { return bodyPartsToHide; }

    const std::string& Id() const;
    const ItemCategory& Category() const;

private:
    void OnDestroy() override;
    /// Made on first write; a node of another type is replaced only then.
    engine::Json EditCategory() const;
    engine::Json EditItem() const;
};

/// The hair styles of an avatar and their colour, which also tints a style painted on the head.
class CharacterCustomizationHair : public engine::Component {
public:
    struct Hair {
        std::string hairId;
        engine::Ref<engine::SkinnedMeshRenderer> skinnedMesh;  ///< optional
        engine::TexturePtr headTextureHair;                    ///< optional: painted on the scalp
        int price = 0;
        bool defaultHair = false;
    };

    std::vector<Hair> hairList;
    engine::MaterialPtr headMaterial;
    engine::Ref<CharacterCustomization> characterCustomization;
    engine::Color selectedColor = engine::Color::Hex(0x2B1D14);  ///< the designer's value is the default

    void Initialize(CharacterCustomization& owner);
    engine::Json ItemSave() const;
    void LoadCustomizations();
    void ApplyHair(const std::string& hairId);
    void ApplyHair(int index, engine::Color color);
    int GetPrice(int index) const;
    bool IsPurchased(int index) const;
    void PurchaseHair(int index);
    void SaveSelectHair(int index);
    void SaveColor(engine::Color color);
    int GetIndexOfSelectedHair() const;
};

/// The skin tone of the whole body.
class CharcterCustomizationSkin : public engine::Component {
public:
    struct Skin {
        std::string skinId;
        engine::TexturePtr textureBody, textureHead;
    };

    std::vector<Skin> skins;
    engine::MaterialPtr headMaterial, bodyMaterial;
    engine::Ref<CharacterCustomization> characterCustomization;

    void Initialize(CharacterCustomization& owner);
    engine::Json ItemSave() const;
    void LoadCustomizations();
    void ApplySkinToMaterial(const std::string& skinId);
    void ApplySkinToMaterial(int index);
    bool IsSelected(int index) const;
    void SaveSelected(int index);
    int GetIndexOfSelectedSkin() const;
};

/// The colour of the eyes. It is kept beside the skin tone in the save tree.
class CharacterCustomizationEye : public engine::Component {
public:
    engine::MaterialPtr eyeMaterial;
    engine::Ref<CharacterCustomization> characterCustomization;
    engine::Color selectedColor = engine::Color::Hex(0x4A2E1B);

    void Initialize(CharacterCustomization& owner);
    engine::Json ItemSave() const;
    void LoadCustomizations();
    void ApplyColorToMaterial(engine::Color color);
    bool IsSelected(engine::Color color) const;
    void SaveColor(engine::Color color);
};

/// The look of one avatar, kept in the profile under "charactersdata" by `characterSaveKey`, so that every avatar with
/// the same key wears the same. Looks are written into shared materials: all avatars that use them change at once.
class CharacterCustomization : public engine::Component {
public:
    static constexpr float kProfileWait = 0.2f;    ///< seconds, once, when the profile is still empty
    static constexpr float kCombineDelay = 0.15f;  ///< seconds after initialising, in the city only

    std::string characterSaveKey;
    engine::Ref<CharacterBodyPartsManager> bodyPartsManager;
    std::vector<engine::Ref<CharacterCustomizationItemObject>> customizationItems;
    std::vector<engine::Ref<CharacterCustomizationItemObject>> defaultClothes;
    engine::Ref<CharacterCustomizationHair> hair;
    engine::Ref<CharacterCustomizationEye> eye;
    engine::Ref<CharcterCustomizationSkin> skin;
    std::vector<ItemCategory> categories;
    engine::Ref<kits::SkinnedMeshCombiner> skinnedMeshMerger;
    bool debugData = false;
    bool debugCombine = false;
    bool initialized = false;

    /// This character's entry, reached through the profile of the moment.
    engine::Json Data() const;
    /// The same, made when missing.
    engine::Json EditData() const;

    void LoadItems();
    /// True when the character already had an entry. Makes the entry otherwise.
    bool CheckSaveGame();
    void InitializeCustomizations();
    void ResolveCategoryPriorities();
    void CombineMeshes();
    std::vector<engine::Ref<CharacterCustomizationItemObject>> GetItemsByCategory(const ItemCategory& category) const;
    std::vector<engine::Ref<CharacterCustomizationItemObject>> GetItemsBySubCategory(
        const ItemSubCategory& subCategory) const;
    engine::Ref<CharacterCustomizationItemObject> GetItem(const std::string& itemId) const;
    ItemCategory GetCategoryById(const std::string& categoryId) const;
    std::vector<ItemCategory> GetActiveCategories() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    engine::Routine Initialize();
    /// The cloud copy replaced the profile: wear what it holds.
    void Rebind();
    void PutOnDefaultClothes();

    bool isNew_ = false;
    /// A look that belongs to no profile, when there was none to read.
    std::optional<engine::Json> detached_;
};

}  // namespace KorvelStudios
