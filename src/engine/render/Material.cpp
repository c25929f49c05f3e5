/*
 * Stores shader uniform values and keyword switches under small numbers instead of strings. Two
 * tables shared by the whole program, one for properties and one for keywords, number the names. A
 * property block searches its list of entries by that number, while a keyword's number is its bit
 * in a 64-bit mask.
 */
#include "engine/render/Material.h"

#include <deque>
#include <mutex>
#include <stdexcept>

namespace engine {
namespace {

/// Numbers names in the order they first appear. Content may be generated on workers, hence the lock.
class NameTable {
public:
    int IndexOf(std::string_view name) {
        const std::lock_guard lock(mutex_);
        if (const auto found = indices_.find(name); found != indices_.end()) return found->second;
        const int index = int(names_.size());
        indices_.emplace(names_.emplace_back(name), index);
        return index;
    }
    const std::string& NameOf(int index) {
        // Another thread may be adding a name, so reading locks too. The returned reference stays
        // good after the lock, since names are never removed or moved.
        const std::lock_guard lock(mutex_);
        return names_[index];
    }

private:
    std::mutex mutex_;
    // The keys of `indices_` are views into these strings. A deque leaves its elements in place as
    // it grows at the end; a vector would move them and break the views.
    std::deque<std::string> names_;
    std::unordered_map<std::string_view, int> indices_;
};

// Made on first use, so that a static PropertyId in another source file can be constructed before
// main.
NameTable& PropertyNames() {
    static NameTable table;
    return table;
}

NameTable& KeywordNames() {
    static NameTable table;
    return table;
}

constexpr int kMaxKeywords = 64;

std::uint64_t BitOf(std::string_view keyword) {
    const int index = KeywordNames().IndexOf(keyword);
    // Shifting a 64-bit value by 64 or more is undefined, so the 65th distinct keyword throws
    // instead.
    if (index >= kMaxKeywords) throw std::length_error("too many shader keywords: " + std::string(keyword));
    return std::uint64_t(1) << index;
}

}  // namespace

PropertyId::PropertyId(std::string_view name) : index_(PropertyNames().IndexOf(name)) {}

const std::string& PropertyId::Name() const {
    return PropertyNames().NameOf(index_);
}

void PropertyBlock::SetVector(PropertyId id, Vec4 value) {
    FindOrAdd(id).value = value;
}

void PropertyBlock::SetTexture(PropertyId id, std::shared_ptr<Texture> texture) {
    FindOrAdd(id).texture = std::move(texture);
}

Color PropertyBlock::GetColor(PropertyId id) const {
    const Vec4 value = GetVector(id);
    return {value.r, value.g, value.b, value.a};
}

Vec4 PropertyBlock::GetVector(PropertyId id) const {
    static const PropertyId kColor = "_Color";
    const Entry* entry = Find(id);
    // Applies only while the block has no entry for the property; one that was set to zero stays
    // zero.
    return entry ? entry->value : Vec4(id == kColor ? 1.f : 0.f);
}

std::shared_ptr<Texture> PropertyBlock::GetTexture(PropertyId id) const {
    const Entry* entry = Find(id);
    return entry ? entry->texture : nullptr;
}

const PropertyBlock::Entry* PropertyBlock::Find(PropertyId id) const {
    const auto found = std::ranges::find(entries_, id, &Entry::id);
    return found == entries_.end() ? nullptr : &*found;
}

PropertyBlock::Entry& PropertyBlock::FindOrAdd(PropertyId id) {
    const auto found = std::ranges::find(entries_, id, &Entry::id);
    // Adding may move the entries, so the reference holds only until the next one is added.
    return found == entries_.end() ? entries_.emplace_back(Entry{id}) : *found;
}

void Keywords::Set(std::string_view keyword, bool enabled) {
    const std::uint64_t bit = BitOf(keyword);
    bits_ = enabled ? bits_ | bit : bits_ & ~bit;
}

// Asking also numbers a new keyword, which takes up one of the 64 places and can throw.
bool Keywords::Has(std::string_view keyword) const {
    return bits_ & BitOf(keyword);
}

std::vector<std::string> Keywords::Names() const {
    std::vector<std::string> names;
    // Names come in the order of their numbers, not in the order they were set: bits 101 give
    // names 0 and 2.
    for (int index = 0; index < kMaxKeywords; ++index)
        if (bits_ >> index & 1) names.push_back(KeywordNames().NameOf(index));
    return names;
}

MaterialPtr Material::Lit(Color color, float gloss, float metal) {
    auto material = std::make_shared<Material>("lit");
    material->SetColor("_Color", color);
    material->SetFloat("_Gloss", gloss);
    material->SetFloat("_Metal", metal);
    // Decided once, here. Setting "_Gloss" or "_Metal" on the material later does not change the
    // keyword.
    material->keywords.Set("_GLOSSY", gloss > 0.f || metal > 0.f);
    return material;
}

MaterialPtr Material::Unlit(Color color, Blend blend) {
    auto material = std::make_shared<Material>("unlit");
    material->SetColor("_Color", color);
    material->blend = blend;
    return material;
}

PropertyBlock& Shaders::GlobalProperties() {
    static PropertyBlock properties;
    return properties;
}

Keywords& Shaders::GlobalKeywords() {
    static Keywords keywords;
    return keywords;
}

}  // namespace engine
