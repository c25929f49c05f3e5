#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <vector>

namespace engine {
class Texture;
}

/// For the engine's own source files that draw. Needs an open window. Whatever is left when the window closes goes with
/// the context.
namespace engine::gl {

/// Links two files of assets/shaders, which may #include others there and need no #version or precision lines.
/// Throws std::runtime_error with the compiler's message.
GLuint LinkProgram(const std::string& vertexFile, const std::string& fragmentFile,
                   const std::vector<std::string>& defines = {});

/// Uploads it first if it changed. With `blendLevels` false, a software renderer reads a mipmapped texture from its
/// nearest level only, which costs it about half as much; surfaces seen at flat angles keep the blend, since there the
/// change of level shows as a line.
void Bind(const Texture& texture, int unit, bool blendLevels = true);

/// Adds one draw call to the frame's statistics.
void CountDraw(int triangles);

/// Hands the heap's free pages back to the system. A software renderer's compiler leaves megabytes free in our memory
/// after each program it links and each variant it compiles for drawing, and they would stay counted against us.
void ReturnFreePages();

}  // namespace engine::gl
