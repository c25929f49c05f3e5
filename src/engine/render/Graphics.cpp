#include "engine/render/Graphics.h"

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/render/Quality.h"
#include "engine/render/gpu/PassTimes.h"
#include "engine/render/gpu/Pipeline.h"

namespace engine {

void gl::CountDraw(int triangles) {
    ++device.stats.drawCalls;
    device.stats.triangles += triangles;
}

namespace Graphics {
namespace {

constexpr float kAnisotropy = 8.f;

struct Running {
    gl::Pipeline pipeline;
    RenderTexturePtr ownScreen;  ///< for captures, and for a window that is off screen
    std::function<void()> present;
    bool offscreen = false;
    std::vector<const Camera*> cameras;
    int framesSinceFreePagesReturned = 0;
};

Running* running = nullptr;

/// A capture of the next frame at a larger size.
struct PendingCapture {
    int factor = 1;
    std::function<void(Image)> done;
    Int2 screen{};
    float renderScale = 1.f;
    bool enlarged = false;
};
std::optional<PendingCapture> pendingCapture;

/// At the start of a frame, so that its layout and drawing are at the larger size.
void EnlargeForCapture() {
    if (!pendingCapture || pendingCapture->enlarged) return;
    if (!running) return std::exchange(pendingCapture, std::nullopt)->done({});
    pendingCapture->screen = Screen::Size();
    pendingCapture->renderScale = Quality::RenderScale();
    pendingCapture->enlarged = true;
    Screen::SetSize(pendingCapture->screen * pendingCapture->factor);
    // The whole picture at full resolution, the best smoothing there is for a still.
    Quality::SetRenderScale(1.f);
}
std::function<void(Int2)> overlay;
Stats lastFrame;
bool isDrawing = true;

std::string_view DeviceText(GLenum name) {
    return reinterpret_cast<const char*>(glGetString(name));
}

void DescribeDevice() {
    const auto has = [](GLenum text, std::string_view word) {
        return DeviceText(text).find(word) != std::string_view::npos;
    };
    gl::device.alive = true;
    gl::device.software = has(GL_RENDERER, "llvmpipe") || has(GL_RENDERER, "softpipe");
    // A software renderer converts each half float that it writes or reads on the processor: a tenth of the frame at
    // the simple post-processing, and twice the picture's memory, for a difference in a few pixels along edges.
    gl::device.floatTargets = !gl::device.software && (has(GL_EXTENSIONS, "GL_EXT_color_buffer_float") ||
                                                       has(GL_EXTENSIONS, "GL_EXT_color_buffer_half_float"));
    if (!gl::device.software && has(GL_EXTENSIONS, "GL_EXT_texture_filter_anisotropic"))
        gl::device.anisotropy = kAnisotropy;
    if (!gl::device.software) Device::Current().graphicsMemory = DeviceDescription::kHardwareGraphicsMemory;
    Log::Info("Drawing with {}", DeviceText(GL_RENDERER));
}

void ResetState() {
    for (GLenum capability :
         {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_STENCIL_TEST, GL_BLEND, GL_POLYGON_OFFSET_FILL, GL_DITHER})
        glDisable(capability);
    glBlendEquation(GL_FUNC_ADD);
    glDepthFunc(GL_LEQUAL);
    // Textures bound without going through gl::Bind sample as they were made.
    for (GLuint unit = 0; unit <= GLuint(gl::kScratchUnit); ++unit) glBindSampler(unit, 0);
    glBindVertexArray(0);
}

void UseWindow() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Screen::Width(), Screen::Height());
}

/// Without a depth buffer, like the window: the 3D picture has its own.
gl::Target& OwnScreen() {
    return gl::Target::Fit(running->ownScreen, Screen::Size());
}

void UseOwnScreen() {
    OwnScreen().Use();
}

void DrawToTexture(const Camera& camera) {
    running->pipeline.Draw(camera, [&] { gl::Target::Of(*camera.targetTexture).Use(); });
}

void DrawEverything(void (*useScreen)()) {
    gl::device.stats = {};
    ResetState();
    auto& cameras = running->cameras;
    cameras.assign(Camera::All().begin(), Camera::All().end());
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    for (const Camera* camera : cameras)
        if (camera->targetTexture) DrawToTexture(*camera);

    // Each camera on the screen fills it, so the one that draws last is all that would be seen.
    const auto filling =
        std::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* camera) { return !camera->targetTexture; });
    if (filling == cameras.rend()) {
        useScreen();
        glClearBufferfv(GL_COLOR, 0, &kBlack.r);
    } else {
        running->pipeline.Draw(**filling, useScreen);
    }

    ResetState();
    running->pipeline.UseScreen(useScreen);
    gl::PassTimes::Begin("overlay");
    if (overlay) overlay(Screen::Size());
    running->pipeline.FinishScreen(useScreen);
    gl::PassTimes::EndFrame();
    lastFrame = gl::device.stats;
}

Image ReadOwnScreen();

/// Draws the enlarged frame into the renderer's own screen only, and puts the size back.
bool DrawCapture() {
    if (!pendingCapture || !pendingCapture->enlarged) return false;
    PendingCapture capture = *std::exchange(pendingCapture, std::nullopt);
    DrawEverything(UseOwnScreen);
    Image image = ReadOwnScreen();
    Screen::SetSize(capture.screen);
    Quality::SetRenderScale(capture.renderScale);
    capture.done(std::move(image));
    return true;
}

/// Handing the free pages back takes about a millisecond.
constexpr int kFramesBetweenReturns = 120;

void DrawFrame() {
    if (!running || DrawCapture() || !isDrawing) return;
    DrawEverything(running->offscreen ? UseOwnScreen : UseWindow);
    if (!running->offscreen) running->present();
    // Not every driver waits when it presents, and unfinished frames would pile up in memory.
    if (running->offscreen || IsSoftware()) glFinish();
    const bool swept = running->pipeline.GetPrograms().Sweep();
    // Each link gives back what it leaves free, but the driver then compiles the new programs again for drawing, and
    // a frame that links the set of a new scene or of new settings would leave the heap about 10 MB larger. Between
    // links, what the driver and the game allocate for a frame and free again spreads over pages not touched before.
    int& since = running->framesSinceFreePagesReturned;
    if (IsSoftware() && (lastFrame.programsLinked > 0 || swept || ++since >= kFramesBetweenReturns)) {
        gl::ReturnFreePages();
        since = 0;
    }
}

Image ReadOwnScreen() {
    Image image = OwnScreen().Read();
    for (Pixel& pixel : image.pixels) pixel.a = 255;
    return image;
}

}  // namespace

void Start(bool offscreen, std::function<void()> present) {
    DescribeDevice();
    static std::optional<Running> storage;
    running = &storage.emplace();
    running->offscreen = offscreen;
    running->present = std::move(present);
    Frame::AddSystem(Phase::Draw, DrawFrame);
    // A scene draws with shaders of its own (the town's haze, for one), and those of the last would stay compiled.
    static const bool forgetting = (Scenes::OnLoaded.Connect(Owner::Forever(),
                                                             [](Scene&, LoadMode mode) {
                                                                 if (mode == LoadMode::Single) ForgetShaders();
                                                             }),
                                    true);
    (void)forgetting;
}

void CaptureNextFrame(int factor, std::function<void(Image)> done) {
    static const bool added = (Frame::AddSystem(Phase::Input, EnlargeForCapture), true);
    (void)added;
    pendingCapture = PendingCapture{.factor = std::max(factor, 1), .done = std::move(done)};
}

void Stop() {
    running = nullptr;
    gl::device.alive = false;
}

void ForgetShaders() {
    if (running) running->pipeline.GetPrograms().Forget();
}

void ForgetUnusedShaders() {
    if (running) running->pipeline.GetPrograms().ForgetUnused();
}

int ShaderVariants() {
    return gl::Program::Kept();
}

void Upload(const Mesh& mesh) {
    if (running) gl::MeshBuffers::Of(mesh);
}

bool Available() {
    return running != nullptr;
}
bool IsSoftware() {
    return gl::device.software;
}
const Stats& LastFrame() {
    return lastFrame;
}
void SetDrawing(bool drawing) {
    isDrawing = drawing;
}

bool IsDrawing() {
    return isDrawing && Available();
}

void SetOverlay(std::function<void(Int2)> draw) {
    overlay = std::move(draw);
}

Image Capture() {
    if (!running) return {};
    DrawEverything(UseOwnScreen);
    return ReadOwnScreen();
}

Image Capture(const Camera& camera) {
    if (!running) return {};
    ResetState();
    if (camera.targetTexture) {
        DrawToTexture(camera);
        return gl::Target::Of(*camera.targetTexture).Read();
    }
    running->pipeline.Draw(camera, UseOwnScreen);
    running->pipeline.FinishScreen(UseOwnScreen);
    return ReadOwnScreen();
}

}  // namespace Graphics
}  // namespace engine
