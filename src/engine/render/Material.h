#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class Texture;

/// The name of a shader uniform, interned. Keep one where a property is set every frame.
class PropertyId {
public:
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    const std::string& Name() const;
    bool operator==(const PropertyId&) const = default;

private:
    int index_;
};

/// Values for shader uniforms. One that nobody set is zero, except that "_Color" and every texture are white.
class PropertyBlock {
public:
    struct Entry {
        PropertyId id;
        Vec4 value;
        std::shared_ptr<Texture> texture;
    };

    void SetFloat(PropertyId id, float value) { SetVector(id, Vec4(value, 0, 0, 0)); }
    void SetInt(PropertyId id, int value) { SetFloat(id, float(value)); }
    void SetColor(PropertyId id, Color color) { SetVector(id, {color.r, color.g, color.b, color.a}); }
    void SetVector(PropertyId id, Vec4 value);
    void SetTexture(PropertyId id, std::shared_ptr<Texture> texture);

    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    int GetInt(PropertyId id) const { return int(GetFloat(id)); }
    Color GetColor(PropertyId id) const;
    Vec4 GetVector(PropertyId id) const;
    std::shared_ptr<Texture> GetTexture(PropertyId id) const;

    const Entry* Find(PropertyId id) const;
    const std::vector<Entry>& Entries() const { return entries_; }
    bool Has(PropertyId id) const { return Find(id) != nullptr; }
    bool Empty() const { return entries_.empty(); }
    void Clear() { entries_.clear(); }

private:
    Entry& FindOrAdd(PropertyId id);

    std::vector<Entry> entries_;
};

/// Names that are #defined when a shader is compiled. Each combination in use is a program of its own, so keep them
/// few.
class Keywords {
public:
    void Set(std::string_view keyword, bool enabled = true);
    bool Has(std::string_view keyword) const;

    void Add(Keywords others) { bits_ |= others.bits_; }

    std::uint64_t Bits() const { return bits_; }
    std::vector<std::string> Names() const;

private:
    std::uint64_t bits_ = 0;
};

enum class Blend {
    Opaque,
    Alpha,     ///< drawn after the sky, back to front, without writing depth
    Additive,  ///< likewise
    Lighten,   ///< likewise; keeps the larger value of each channel
};
enum class Cull { Back, Front, None };

/// A shader and its settings; docs/rendering.md lists the shaders and their properties. Renderers that share a mesh and
/// a material are drawn in one call.
class Material : public PropertyBlock {
public:
    /// `shader` names assets/shaders/NAME.frag.
    explicit Material(std::string shader = "lit") : shader_(std::move(shader)) {}

    /// A gloss or metal value above zero switches "_GLOSSY" on.
    static std::shared_ptr<Material> Lit(Color color = kWhite, float gloss = 0.f, float metal = 0.f);
    static std::shared_ptr<Material> Unlit(Color color = kWhite, Blend blend = Blend::Opaque);
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    const std::string& Shader() const { return shader_; }

    std::string name;
    Keywords keywords;
    Blend blend = Blend::Opaque;
    Cull cull = Cull::Back;
    bool depthTest = true;
    bool decal = false;    ///< wins against a surface in the same plane: road paint, skid marks
    int order = 0;         ///< among the opaque or among the blended, lower is drawn first whatever the distance
    bool grazing = false;  ///< seen mostly at flat angles, like the ground: keeps the finest texture filtering

private:
    std::string shader_;
};

using MaterialPtr = std::shared_ptr<Material>;

/// What every shader sees. A material's own property wins over a global one.
namespace Shaders {
PropertyBlock& GlobalProperties();
Keywords& GlobalKeywords();
}  // namespace Shaders

}  // namespace engine
