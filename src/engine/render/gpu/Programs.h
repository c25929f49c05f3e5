#pragma once

#include <map>

#include "engine/render/Material.h"
#include "engine/render/gpu/Device.h"

namespace engine::gl {

/// Where the View block of view.glsl is bound.
inline constexpr GLuint kViewBinding = 0;

/// One variant of a shader, and the material properties it reads.
class Program {
public:
    explicit Program(GLuint name);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    /// Makes it current, with each property from the overrides, else the material, else the globals.
    void Use(const Material& material, const PropertyBlock* overrides);
    /// -1 where the variant has no point or spot lights.
    GLint LocalLightsLocation() const { return localLights_; }
    /// How many are linked now.
    static int Kept() { return kept_; }

    /// The last round of Programs::For that gave it out.
    std::uint32_t lastRound = 0;

private:
    struct Property {
        PropertyId id;
        GLint location;
        GLenum type;
        int unit;    ///< of a sampler, else -1
        Vec4 value;  ///< as the program has it now
    };

    static void Set(Property& property, Vec4 value);

    static inline int kept_ = 0;
    GLuint name_;
    GLint localLights_;
    std::vector<Property> properties_;
};

/// Compiles the variants of shaders as they are first needed.
class Programs {
public:
    /// `vertexFile` serves a shader without one of its own. The keywords of the material and the global ones are added
    /// to `keywords`.
    Program& For(const Material& material, const PropertyBlock* overrides, Keywords keywords,
                 const char* vertexFile = "mesh.vert");
    /// Deletes every variant, to be compiled again when it is next drawn. A software renderer keeps about a megabyte
    /// for each, and a new scene draws with a set of its own.
    void Forget();
    /// Starts a round: the variants that are not asked for again before `Sweep` then go. Changed settings keep most.
    /// A variant compiled in the round first sweeps the others of its shader.
    void ForgetUnused();
    /// Ends the round that `ForgetUnused` started, if one is open. True if any variant went.
    bool Sweep();

private:
    struct Shader {
        std::string vertexFile, source;
        std::map<std::uint64_t, Program*> byKeywords;
        /// By the keywords that the source mentions, so that the others make no variants.
        std::map<std::vector<std::string>, Program> byDefines;
    };

    void AddTextureKeywords(Keywords& keywords, const PropertyBlock& properties);
    /// Deletes the variants that the round has not asked for.
    void SweepShader(Shader& shader) const;

    std::unordered_map<std::string, Shader> shaders_;
    std::vector<std::pair<PropertyId, Keywords>> textureKeywords_;
    std::uint32_t round_ = 0;
    bool sweeping_ = false;
};

}  // namespace engine::gl
