#pragma once

#include <functional>

#include "engine/render/Image.h"

namespace engine {

class Camera;
class Mesh;

/// The renderer as a whole. It starts with the window.
namespace Graphics {

struct Stats {
    int drawCalls = 0, triangles = 0;  ///< of every pass: shadows, other cameras and the overlay too
    int shadowDrawCalls = 0, shadowTriangles = 0;
    int programsLinked = 0;  ///< shader variants compiled
};

/// Called by the window, with its context current. An offscreen one gets a framebuffer of the renderer's own.
void Start(bool offscreen, std::function<void()> present);
void Stop();

/// Whether there is anything to draw with.
bool Available();
/// Whether the processor does the drawing.
bool IsSoftware();
/// Of the last frame drawn.
const Stats& LastFrame();

/// While off, frames draw nothing, which lets a tool run fast between its captures.
void SetDrawing(bool drawing);
bool IsDrawing();

/// Deletes the compiled shaders, to be compiled again as they are next drawn. A software renderer keeps about a
/// megabyte for each.
void ForgetShaders();
/// Deletes, once the next frame is drawn, the compiled shaders that it did not draw with: changed settings draw with
/// some variants of their own and keep the rest.
void ForgetUnusedShaders();
/// How many variants of the shaders are compiled and kept now.
int ShaderVariants();

/// Sends the mesh to the graphics card now rather than when it is first drawn, so that a drawn-only one leaves our
/// memory at once even if it is never in view. Nothing without a window.
void Upload(const Mesh& mesh);

/// Draws the scene as it is now, with the overlay. Empty without a window.
Image Capture();
/// What one camera sees, at its pixel size, without the overlay. Empty without a window.
Image Capture(const Camera& camera);
/// The next frame, interface included, at `factor` times the screen's size in both directions: that frame is laid out
/// and drawn at the larger size and not shown. `done` runs after it is drawn, with an empty picture without a window.
/// A request made while one waits replaces it.
void CaptureNextFrame(int factor, std::function<void(Image)> done);

/// `draw` runs last in every drawn frame, with the screen's framebuffer bound, the viewport set to `size`, and depth
/// test, culling, scissor and blending off. It may leave any state behind. See Gl.h.
void SetOverlay(std::function<void(Int2 size)> draw);

}  // namespace Graphics

}  // namespace engine
