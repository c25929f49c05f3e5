/*
 * Gives developers timed shapes, lines of text and nested time measurements. A draw or log call
 * builds a handle, queues it with a drawer on the editor platform and returns it, so that colour,
 * duration and matrix can still be chained on. The drawers show their queues frame by frame and
 * drop what has run out. The chronometers work on any platform: starts and stops must pair up like
 * brackets, because a stack of running timers decides which one a stop ends and under which parent
 * a new one is filed.
 */
#include "media_tools/debug/Glimra.h"

#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Gizmos.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace GlimraNS {

namespace {

/// What the facade makes reaches the screen on the editor platform only.
bool HandsOn() {
    return Device::IsEditor();
}

// Scales first and moves second, so the size does not stretch the centre: with centre (0, 1, 0)
// and size (1, 2, 1) the point (0.5, 0.5, 0.5) lands on (0.5, 2, 0.5).
Mat4 Scaled(Vec3 center, Vec3 size) {
    return glm::scale(glm::translate(Mat4(1.f), center), size);
}

bool AllZero(const Mat4& matrix) {
    for (int column = 0; column < 4; ++column)
        if (matrix[column] != glm::vec4(0.f)) return false;
    return true;
}

}  // namespace

// Const although it changes the colour: the fields are shared by the copies of the handle, so the
// queued copy sees the new value too. The other setters work the same way.
Drawing Drawing::Color(engine::Color value) const {
    fields_->color = value;
    return *this;
}

Drawing Drawing::Duration(float seconds) const {
    fields_->duration = seconds;
    return *this;
}

Drawing Drawing::Matrix(const Mat4& value) const {
    fields_->matrix = value;
    return *this;
}

Drawing Drawing::Make(std::function<void(const Mat4&, engine::Color)> action) {
    Drawing drawing;
    drawing->action = std::move(action);
    // The frame number lets GizmoDrawer::Update spare a drawing during the frame that made it.
    drawing->creationFrame = Time::FrameCount();
    return drawing;
}

LogEntry::LogEntry(std::string text) {
    fields_->text = std::move(text);
}

LogEntry LogEntry::Color(engine::Color value) const {
    fields_->color = value;
    return *this;
}

LogEntry LogEntry::Duration(float seconds) const {
    fields_->duration = seconds;
    return *this;
}

void GizmoDrawer::Draw(Drawing drawing) {
    // I() gives null once the drawer was destroyed or when a scene holds several; the drawing is
    // then dropped.
    if (const Ref<GizmoDrawer> drawer = I()) drawer->drawings.push_back(std::move(drawing));
}

void GizmoDrawer::OnEnable() {
    // The handler captures this, so OnDisable has to disconnect it.
    Gizmos::OnDraw.Connect(this, [this] { DrawGizmos(); });
}

void GizmoDrawer::OnDisable() {
    Gizmos::OnDraw.Disconnect(this);
}

void GizmoDrawer::Update() {
    const std::uint64_t frame = Time::FrameCount();
    std::erase_if(drawings, [&](const Drawing& drawing) {
        // Ageing starts in the frame after creation, so a drawing with zero duration stays queued
        // until the next frame's Update.
        if (drawing->creationFrame >= frame) return false;
        drawing->duration -= Time::Delta();
        return drawing->duration < 0.f;
    });
}

void GizmoDrawer::DrawGizmos() const {
    // An all-zero matrix would flatten the shape to a point, so it is taken as the identity.
    for (const Drawing& drawing : drawings)
        if (drawing->action) drawing->action(AllZero(drawing->matrix) ? Mat4(1.f) : drawing->matrix, drawing->color);
}

void LogDrawer::Log(LogEntry logEntry) {
    // Inserted at the front, which keeps the newest line at index 0 and so in the first text row.
    if (const Ref<LogDrawer> drawer = I()) drawer->logEntries.insert(drawer->logEntries.begin(), std::move(logEntry));
}

void LogDrawer::Start() {
    SceneObject& holder = SceneObject::Create("GlimraCanvas");
    Scenes::MakePersistent(holder);
    holder.Add<ui::Canvas>().SetSortOrder(kCanvasOrder);
    SceneObject& log = holder.AddChild("Log");
    auto& column = log.Add<ui::VerticalLayout>();
    column.stretch = false;
    ui::RectTransform& area = ui::RectTransform::Of(log);
    area.SetAnchors({0.05f, 0.3f}, {0.7f, 0.95f});
    area.SetAnchoredPosition({});
    area.SetSizeDelta({});
    area.SetPivot({0.f, 1.f});
    // The rows are made once and reused; Update fills them from the queue and switches off those
    // left over.
    for (int line = 0; line < LOG_CAPACITY; ++line) {
        auto& text = log.AddChild("Log entry").Add<ui::Text>();
        text.SetFontSize(17.f);
        text.SetShadow({0.f, 0.f, 0.f, 0.9f}, {1.2f, -1.46f});
        text.SetOverflow(ui::Overflow::Ellipsis);
        texts.emplace_back(text);
    }
}

void LogDrawer::Update() {
    for (int line = 0; line < int(texts.size()); ++line) {
        if (!texts[line]) continue;
        // Entries past the last row are kept and go on ageing unseen; they show up if newer lines
        // run out before them.
        const bool shown = line < int(logEntries.size());
        texts[line]->object().SetActive(shown);
        if (!shown) continue;
        texts[line]->SetText(logEntries[line]->text);
        texts[line]->SetColor(logEntries[line]->color);
    }
    // Ageing comes after the texts are set, so a line with zero duration is still shown once.
    std::erase_if(logEntries, [](const LogEntry& entry) { return (entry->duration -= Time::Delta()) <= 0.f; });
}

void Demo::OnCreate() {
    // Each run sleeps at least 43 ms: 3 in MethodB, 30 in its three calls of MethodC and 10 in the
    // direct call. The five runs hold up creation for at least 215 ms.
    for (int run = 0; run < 5; ++run) MethodA();
    Log::Info("{}", Glimra::GetChronometerReport());
}

void Demo::MethodA() {
    Glimra::StartChronometer("");
    MethodB();
    MethodC();
    Glimra::StopCurrentChronometer();
}

void Demo::MethodB() {
    Glimra::StartChronometer("");
    Glimra::StartChronometer("sub bloc");
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    Glimra::StopCurrentChronometer();
    // These calls and the direct one in MethodA are reported apart, since they run under different
    // parents.
    for (int call = 0; call < 3; ++call) MethodC();
    Glimra::StopCurrentChronometer();
}

void Demo::MethodC() {
    Glimra::StartChronometer("", true);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Glimra::StopCurrentChronometer();
}

void Demo::Update() {
    constexpr engine::Color kGreen{0.f, 1.f, 0.f, 1.f}, kRed{1.f, 0.f, 0.f, 1.f}, kBlue{0.f, 0.f, 1.f, 1.f};
    // Stops the view at straight up and straight down: 85 with a mouse step of -10 gives 95, held
    // at 90. The yaw may grow freely.
    pitch = Clamp(pitch - Input::Axis("Mouse Y"), -90.f, 90.f);
    yaw += Input::Axis("Mouse X");
    if (const Ref<Camera> camera = Camera::Main()) camera->transform().SetRotation(Euler(pitch, yaw, 0.f));

    const bool space = Input::KeyHeld(Key::Space);
    // Queued every frame for a second, so at 60 frames a second about 60 copies wait while the
    // screen has rows for 30.
    Glimra::LogOnScreen(space ? "space key down !" : "space key up").Color(space ? kGreen : kRed).Duration(1.f);
    Glimra::LogOnScreen(fmt::format("yaw: {} pitch: {}", yaw, pitch)).Color(pitch > 0.f ? kBlue : kGreen);
    if (!space) return;
    Glimra::DrawWireSphere({0.f, 1.f, -2.f}, 0.8f).Color(kRed).Duration(2.f);
    Glimra::DrawSphere({0.f, 1.f, 0.f}, 1.f).Color(kBlue).Duration(2.f);
    Glimra::DrawCube({}, {1.f, 2.f, 1.f})
        .Color({0.f, 1.f, 1.f, 1.f})
        .Matrix(go ? go->transform().LocalToWorld() : Mat4(1.f));
}

}  // namespace GlimraNS

using GlimraNS::Drawing;

GlimraNS::Drawing Glimra::DrawCube(Vec3 center, Vec3 size) {
    // The gizmo pass draws lines: a solid cube shows as its edges.
    return Draw(Drawing::Make([center, size](const Mat4& space, Color color) {
        Gizmos::WireBox(space * GlimraNS::Scaled(center, size), color);
    }));
}

GlimraNS::Drawing Glimra::DrawRay(Vec3 from, Vec3 direction) {
    return Draw(Drawing::Make([from, direction](const Mat4& space, Color color) {
        // The direction is added unscaled, so its length is the ray's length.
        Gizmos::Line(MultiplyPoint(space, from), MultiplyPoint(space, from + direction), color);
    }));
}

GlimraNS::Drawing Glimra::DrawSphere(Vec3 center, float radius) {
    // A solid sphere shows as three rings, with a smaller one inside to tell it from a wire sphere.
    return Draw(Drawing::Make([center, radius](const Mat4& space, Color color) {
        // The matrix moves the centre, while the radius is passed on as given.
        const Vec3 at = MultiplyPoint(space, center);
        Gizmos::WireSphere(at, radius, color);
        Gizmos::WireSphere(at, radius * 0.5f, color);
    }));
}

GlimraNS::Drawing Glimra::DrawWireSphere(Vec3 center, float radius) {
    return Draw(Drawing::Make([center, radius](const Mat4& space, Color color) {
        Gizmos::WireSphere(MultiplyPoint(space, center), radius, color);
    }));
}

GlimraNS::Drawing Glimra::Draw(Drawing drawing) {
    // The drawer gets a copy of the handle, so the one returned still steers the queued drawing.
    if (GlimraNS::HandsOn()) GlimraNS::GizmoDrawer::Draw(drawing);
    return drawing;
}

GlimraNS::LogEntry Glimra::LogOnScreen(std::string text) {
    GlimraNS::LogEntry entry(std::move(text));
    if (GlimraNS::HandsOn()) GlimraNS::LogDrawer::Log(entry);
    return entry;
}

namespace {

// A steady clock, so a change of the system's time cannot distort a measurement.
std::int64_t NowTicks() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// "Class.Method" from a function's signature as the compiler spells it.
std::string CallerName(const std::source_location& caller) {
    // Cuts the parameters, then the return type, then the outer scopes: "void
    // GlimraNS::Demo::MethodB()" becomes "Demo.MethodB". A free function without a scope gets the
    // placeholder class.
    std::string_view name = caller.function_name();
    name = name.substr(0, name.find('('));
    if (const std::size_t space = name.rfind(' '); space != name.npos) name.remove_prefix(space + 1);
    const std::size_t split = name.rfind("::");
    if (name.empty()) return "UnknowClass.UnknowMethod";
    if (split == name.npos) return "UnknowClass." + std::string(name);
    std::string_view owner = name.substr(0, split);
    if (const std::size_t outer = owner.rfind("::"); outer != owner.npos) owner.remove_prefix(outer + 2);
    return std::string(owner) + "." + std::string(name.substr(split + 2));
}

}  // namespace

void Glimra::BlocTimer::Start() {
    startTime = NowTicks();
    ++startCount;
}

// Time is added here and not before, so a report leaves out the current stretch of a running
// timer.
void Glimra::BlocTimer::Stop() {
    cumulatedTime += NowTicks() - startTime;
}

std::int64_t Glimra::BlocTimer::Duration() const {
    return cumulatedTime / 10'000;
}

std::int64_t Glimra::BlocTimer::DurationPerCall() const {
    // Divided in ticks before turning into whole milliseconds, rounded down: three calls totalling
    // 306,000 ticks give 102,000 each, shown as 10. The check avoids dividing by zero.
    return (startCount == 0 ? 0 : cumulatedTime / startCount) / 10'000;
}

void Glimra::StartChronometer(std::string arg, bool showAverage, bool ignoreStackTrace, std::source_location caller) {
    std::string prefix;
    // The labels of the running timers are part of the key, so one bloc gets a separate timer
    // under each chain of callers, and a bloc that calls itself gets one for each depth.
    for (auto running = timers.rbegin(); running != timers.rend(); ++running) prefix += (*running)->label;
    // Four spaces for each running timer show the nesting in the report: inside two others, "sub
    // bloc" of MethodB reads "Demo.MethodB.sub bloc" after eight spaces.
    std::string label(4 * timers.size(), ' ');
    if (!ignoreStackTrace) label += CallerName(caller);
    if (!arg.empty()) label += "." + arg;
    const std::string key = prefix + label;
    auto found = std::ranges::find(blocTimers, key, &decltype(blocTimers)::value_type::first);
    if (found == blocTimers.end()) {
        // The timers stack keeps raw pointers, which stay valid because the BlocTimer is on the
        // heap and does not move when the vector grows.
        blocTimers.emplace_back(key, std::make_unique<BlocTimer>(label, showAverage));
        found = std::prev(blocTimers.end());
    }
    found->second->Start();
    timers.push_back(found->second.get());
}

void Glimra::StopCurrentChronometer() {
    if (timers.empty()) return;
    timers.back()->Stop();
    timers.pop_back();
}

std::string Glimra::GetChronometerReport() {
    std::string report = "Time spent in measured blocs: \n";
    // Lists in the order of first start, so a parent comes before the blocs inside it.
    for (const auto& [key, timer] : blocTimers) {
        report += fmt::format(" {} : {} ms", timer->label, timer->Duration());
        if (timer->showAverage) report += fmt::format(" ({} per call)", timer->DurationPerCall());
        report += "\n";
    }
    return report;
}

void Glimra::ResetChronometers() {
    // The stack goes first, as its pointers refer to timers that the next line destroys. A stop
    // that comes later finds it empty and does nothing.
    timers.clear();
    blocTimers.clear();
}
