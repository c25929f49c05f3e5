#pragma once

#include <memory>
#include <string_view>

#include "characters/appearance/CharacterCustomization.h"
#include "engine/core/Template.h"
#include "engine/data/DataFile.h"

namespace content {

/// The keys under which the two wardrobe characters keep their looks.
inline constexpr const char* kMaleWardrobeKey = "masculino";
inline constexpr const char* kFemaleWardrobeKey = "feminino";

/// Reads and checks assets/characters/wardrobe.json; a bad file stops start-up.
void LoadWardrobe();
/// Reads a catalogue in that file's form and throws engine::DataError at what is wrong with it.
void CheckWardrobe(const engine::DataNode& file);

/// The catalogue's categories and shelves by id, as the shop's buttons name them; an unknown id throws.
std::shared_ptr<const KorvelStudios::CharacterCustomiationItemCategorySO> WardrobeCategory(std::string_view id);
std::shared_ptr<const KorvelStudios::CharacterCustomizationItemSubCategory> WardrobeSubCategory(std::string_view id);

/// A person dressed from the wardrobe in the player's saved look: a skeleton with separate skinned meshes for the parts
/// of the body, the eyes, every hair style and every garment, and the appearance model that shows the right ones.
engine::Template WardrobeAvatar(bool female);

}  // namespace content
