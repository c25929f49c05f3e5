#include "characters/appearance/CharacterCustomization.h"
#include "characters/appearance/ClothesShop.h"
#include "characters/driving/DriverCharacterManager.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "pilot/Pilot.h"

using namespace engine;
using namespace KorvelStudios;

namespace pilot {
namespace {

/// Which avatar wears the look: "menu", "shop", "driver" (the double at the wheel) or "walker".
const char* AvatarOf(const CharacterCustomization& look) {
    const SceneObject& object = look.object();
    if (object.GetInParent<PlayerCharacterMenuSpawner>()) return "menu";
    if (object.GetInParent<CharacterCustomizationShopManager>()) return "shop";
    if (object.GetInParent<DriverCharacterManager>()) return "driver";
    return "walker";
}

/// What each avatar on show wears, by category: "worn.menu.superior", "worn.walker.calcado", "worn.driver.superior"
/// or "worn.shop.vestido"; and the colour of its hair, "worn.menu.hair.b".
Json Worn() {
    Json all = Json::Object();
    for (const Ref<CharacterCustomization>& look : Scenes::FindAll<CharacterCustomization>()) {
        if (!look->ActiveAndEnabled()) continue;
        const char* avatar = AvatarOf(*look);
        Json worn = all[avatar].AsObject();
        for (const Ref<CharacterCustomizationItemObject>& item : look->customizationItems)
            if (item && item->isActive && item->Category()) worn.Set(item->Category()->categoryId, item->Id());
        if (look->hair && look->hair->headMaterial) {
            // The colour that the head's hair map is drawn in.
            const Color color = look->hair->headMaterial->GetColor("_Hair_Color");
            Json hair = worn["hair"].AsObject();
            hair.Set("r", color.r);
            hair.Set("g", color.g);
            hair.Set("b", color.b);
        }
    }
    return all;
}

/// How many skinned meshes the walker, or his double at the wheel, is drawn with: one and its hair, once merged.
Json MeshesOf(std::string_view avatar) {
    for (const Ref<CharacterCustomization>& look : Scenes::FindAll<CharacterCustomization>()) {
        if (!look->ActiveAndEnabled() || AvatarOf(*look) != avatar) continue;
        int drawn = 0;
        for (const Ref<SkinnedMeshRenderer>& renderer : look->object().GetAllInChildren<SkinnedMeshRenderer>())
            drawn += renderer->Enabled() && renderer->mesh ? 1 : 0;
        return drawn;
    }
    Fail("there is no {} in a look of the wardrobe", avatar);
}

const Reading worn("worn.PATH", Worn);
const Reading walkerMeshes("walker.meshes", [] { return MeshesOf("walker"); });
const Reading driverMeshes("driver.meshes", [] { return MeshesOf("driver"); });
const Reading shopTurn("shop.turn", [] {
    const auto& shop = CharacterCustomizationShopManager::Instance;
    if (!shop || !shop->rotateView) Fail("this scene has no clothes shop");
    return Json(shop->rotateView->horizontalRotation);
});

}  // namespace
}  // namespace pilot
