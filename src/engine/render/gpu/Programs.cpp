#include "engine/render/gpu/Programs.h"

#include <fstream>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <set>

#include "engine/core/AssetError.h"
#include "engine/platform/Paths.h"
#include "engine/render/Texture.h"

namespace engine::gl {
namespace {

constexpr std::string_view kPrelude =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision mediump sampler2DArray;\n";

void AppendFile(std::string& source, const std::string& name, std::set<std::string>& included) {
    if (!included.insert(name).second) return;
    std::ifstream file(Paths::Assets() / "shaders" / name);
    if (!file) throw AssetError(fmt::format("shaders/{}: cannot be read", name));
    constexpr std::string_view kInclude = "#include \"";
    int number = 0;
    source += "#line 1\n";
    for (std::string line; std::getline(file, line);) {
        ++number;
        if (line.starts_with(kInclude)) {
            AppendFile(source, line.substr(kInclude.size(), line.find('"', kInclude.size()) - kInclude.size()),
                       included);
            line = fmt::format("#line {}", number + 1);
        }
        source += line + '\n';
    }
}

std::string ReadSource(const std::string& name) {
    std::string source;
    std::set<std::string> included;
    AppendFile(source, name, included);
    return source;
}

template <class GetLog>
[[noreturn]] void ThrowLog(const std::string& file, GLuint object, GetLog getLog) {
    std::array<char, 2048> log{};
    getLog(object, GLsizei(log.size()), nullptr, log.data());
    const std::string_view complaints = log.data();
    throw AssetError(fmt::format("shaders/{}: {}", file, complaints.substr(0, complaints.find('\n'))));
}

void CompileInto(GLuint program, GLenum stage, const std::string& file, const std::vector<std::string>& defines) {
    std::string source(kPrelude);
    for (const std::string& define : defines) source += "#define " + define + '\n';
    source += ReadSource(file);

    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) ThrowLog(file, shader, glGetShaderInfoLog);
}

/// A software renderer keeps the compiler's tables of built-in functions (about 7 MB) in our memory, and what a link
/// leaves free stays with us until it is handed back. A scene's first frame links a score of programs and compiles
/// what it draws with them; done program by program, that frame takes about 7 MB less at its height, and the heap is
/// left about 3 MB smaller. Building the tables again costs a few milliseconds for each program.
void ReleaseCompiler() {
    glReleaseShaderCompiler();
    ReturnFreePages();
}

/// With a software renderer, a program compiled from source lies among the pages of the compile's working memory, and
/// the town's programs leave the heap about 10 MB larger than the same ones restored from the driver's cache, as on
/// the very first start, when that cache is empty. Made again from its own binary, it costs a millisecond or two.
/// Where the driver gives no binary, or will not take it back, the program stays as it was linked.
GLuint RemadeFromBinary(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return program;
    std::vector<std::byte> binary(static_cast<std::size_t>(length));
    GLenum format = 0;
    glGetProgramBinary(program, length, &length, &format, binary.data());
    const GLuint remade = glCreateProgram();
    glProgramBinary(remade, format, binary.data(), length);
    GLint linked = 0;
    glGetProgramiv(remade, GL_LINK_STATUS, &linked);
    glDeleteProgram(linked ? program : remade);
    return linked ? remade : program;
}

const Texture& WhiteFor(GLenum samplerType) {
    static const Texture layered(Image(1, 1, kWhite), {.filter = Filter::Nearest, .layers = 1});
    return samplerType == GL_SAMPLER_2D_ARRAY ? layered : *Texture::White();
}

}  // namespace

void ReturnFreePages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

GLuint LinkProgram(const std::string& vertexFile, const std::string& fragmentFile,
                   const std::vector<std::string>& defines) {
    ++device.stats.programsLinked;
    // What the frames since the last link left free lies in pieces that the compile's working memory would not fit,
    // and it would take fresh pages beside them: about 2 MB more at the height of a link during a drive.
    if (device.software) ReturnFreePages();
    const GLuint program = glCreateProgram();
    CompileInto(program, GL_VERTEX_SHADER, vertexFile, defines);
    CompileInto(program, GL_FRAGMENT_SHADER, fragmentFile, defines);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) ThrowLog(fragmentFile, program, glGetProgramInfoLog);

    // That frees them, and the compiler's copy of each is large.
    std::array<GLuint, 2> stages{};
    glGetAttachedShaders(program, GLsizei(stages.size()), nullptr, stages.data());
    for (GLuint stage : stages) glDetachShader(program, stage);
    if (!device.software) return program;
    // The compiler's tables go first and their pages are handed back, which also gathers the heap's free pieces, so
    // that the remade program fills that room. Remade before that hand-back, it keeps the whole 10 MB.
    ReleaseCompiler();
    const GLuint remade = RemadeFromBinary(program);
    ReturnFreePages();
    return remade;
}

Program::Program(GLuint name) : name_(name), localLights_(glGetUniformLocation(name, "uLocalLights")) {
    ++kept_;
    glUseProgram(name);
    if (const GLuint view = glGetUniformBlockIndex(name, "View"); view != GL_INVALID_INDEX)
        glUniformBlockBinding(name, view, kViewBinding);
    glUniform1i(glGetUniformLocation(name, "uShadowMap"), kShadowMapUnit);
    glUniform1i(glGetUniformLocation(name, "uLampMap"), kLampMapUnit);

    GLint count = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
    for (int i = 0, units = 0; i < count; ++i) {
        std::array<char, 128> uniform{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(name, GLuint(i), GLsizei(uniform.size()), nullptr, &size, &type, uniform.data());
        if (uniform[0] == 'u') continue;
        const bool sampler = type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_ARRAY;
        properties_.push_back(
            {uniform.data(), glGetUniformLocation(name, uniform.data()), type, sampler ? units++ : -1});
        if (sampler) glUniform1i(properties_.back().location, properties_.back().unit);
    }
}

Program::~Program() {
    --kept_;
    if (device.alive) glDeleteProgram(name_);
}

void Program::Set(Property& property, Vec4 value) {
    if (std::exchange(property.value, value) == value) return;
    switch (property.type) {
        case GL_FLOAT: return glUniform1f(property.location, value.x);
        case GL_FLOAT_VEC2: return glUniform2fv(property.location, 1, &value.x);
        case GL_FLOAT_VEC3: return glUniform3fv(property.location, 1, &value.x);
        case GL_FLOAT_VEC4: return glUniform4fv(property.location, 1, &value.x);
        default: return glUniform1i(property.location, int(value.x));
    }
}

void Program::Use(const Material& material, const PropertyBlock* overrides) {
    glUseProgram(name_);
    for (Property& property : properties_) {
        const PropertyBlock::Entry* entry = overrides ? overrides->Find(property.id) : nullptr;
        if (!entry) entry = material.Find(property.id);
        if (!entry) entry = Shaders::GlobalProperties().Find(property.id);
        if (property.unit >= 0) {
            Bind(entry && entry->texture ? *entry->texture : WhiteFor(property.type), property.unit, material.grazing);
        } else {
            Set(property, entry ? entry->value : material.GetVector(property.id));
        }
    }
}

void Programs::Forget() {
    shaders_.clear();
    sweeping_ = false;
}

void Programs::ForgetUnused() {
    ++round_;
    sweeping_ = true;
}

bool Programs::Sweep() {
    if (!std::exchange(sweeping_, false)) return false;
    const int before = Program::Kept();
    for (auto& [name, shader] : shaders_) SweepShader(shader);
    return Program::Kept() < before;
}

void Programs::SweepShader(Shader& shader) const {
    std::erase_if(shader.byKeywords, [&](const auto& entry) { return entry.second->lastRound != round_; });
    std::erase_if(shader.byDefines, [&](const auto& entry) { return entry.second.lastRound != round_; });
}

void Programs::AddTextureKeywords(Keywords& keywords, const PropertyBlock& properties) {
    for (const PropertyBlock::Entry& entry : properties.Entries()) {
        if (!entry.texture) continue;
        auto known = std::ranges::find(textureKeywords_, entry.id, &std::pair<PropertyId, Keywords>::first);
        if (known == textureKeywords_.end()) {
            known = textureKeywords_.insert(known, {entry.id, {}});
            known->second.Set("HAS" + entry.id.Name());
        }
        keywords.Add(known->second);
    }
}

Program& Programs::For(const Material& material, const PropertyBlock* overrides, Keywords keywords,
                       const char* vertexFile) {
    keywords.Add(material.keywords);
    keywords.Add(Shaders::GlobalKeywords());
    AddTextureKeywords(keywords, material);
    if (overrides) AddTextureKeywords(keywords, *overrides);

    Shader& shader = shaders_[material.Shader()];
    const std::uint64_t bits = keywords.Bits();
    if (const auto known = shader.byKeywords.find(bits); known != shader.byKeywords.end()) {
        known->second->lastRound = round_;
        return *known->second;
    }

    const std::string file = material.Shader() + ".frag";
    if (shader.source.empty()) {
        const std::string own = material.Shader() + ".vert";
        shader.vertexFile = std::filesystem::exists(Paths::Assets() / "shaders" / own) ? own : vertexFile;
        shader.source = ReadSource(file) + ReadSource(shader.vertexFile);
    }
    std::vector<std::string> defines = keywords.Names();
    std::erase_if(defines, [&](const std::string& define) { return shader.source.find(define) == std::string::npos; });
    std::ranges::sort(defines);
    if (!shader.byDefines.contains(defines)) {
        // The new settings may want a variant of their own, which likely stands in for another of the same shader:
        // those of it not drawn with so far go first, so that an old and a new set are not kept at once.
        if (sweeping_) SweepShader(shader);
        shader.byDefines.emplace(defines, LinkProgram(shader.vertexFile, file, defines));
    }
    Program& program = shader.byDefines.at(defines);
    shader.byKeywords.emplace(bits, &program);
    program.lastRound = round_;
    return program;
}

}  // namespace engine::gl
