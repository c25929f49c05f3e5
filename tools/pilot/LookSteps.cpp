#include "characters/appearance/CharacterCustomization.h"
#include "characters/appearance/ClothesShop.h"
#include "engine/core/Scene.h"
#include "pilot/Pilot.h"

using namespace engine;
using namespace KorvelStudios;

namespace pilot {
namespace {

/// What each avatar on show wears, by category: "worn.menu.superior", "worn.walker.calcado" or "worn.shop.vestido".
Json Worn() {
    Json all = Json::Object();
    for (const Ref<CharacterCustomization>& look : Scenes::FindAll<CharacterCustomization>()) {
        if (!look->ActiveAndEnabled()) continue;
        const char* avatar = look->object().GetInParent<PlayerCharacterMenuSpawner>()          ? "menu"
                             : look->object().GetInParent<CharacterCustomizationShopManager>() ? "shop"
                                                                                               : "walker";
        Json worn = all[avatar].AsObject();
        for (const Ref<CharacterCustomizationItemObject>& item : look->customizationItems)
            if (item && item->isActive && item->Category()) worn.Set(item->Category()->categoryId, item->Id());
    }
    return all;
}

const Reading worn("worn.PATH", Worn);
const Reading shopTurn("shop.turn", [] {
    const auto& shop = CharacterCustomizationShopManager::Instance;
    if (!shop || !shop->rotateView) Fail("this scene has no clothes shop");
    return Json(shop->rotateView->horizontalRotation);
});

}  // namespace
}  // namespace pilot
