#pragma once

#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/ui/Forward.h"

namespace GlimraNS {

struct DrawingFields {
    /// Draws with this colour, in the space of this matrix.
    std::function<void(const engine::Mat4&, engine::Color)> action;
    engine::Color color{1.f, 0.f, 0.f, 1.f};
    engine::Mat4 matrix{1.f};  ///< all zero: the space the gizmos are in, which is the world's
    float duration = 0.f;      ///< seconds left
    std::uint64_t creationFrame = 0;
};

/// A shape drawn among the gizmos for a while. A handle: what is chained onto one that was queued reaches the queue.
class Drawing {
public:
    Drawing Color(engine::Color value) const;
    Drawing Duration(float seconds) const;
    Drawing Matrix(const engine::Mat4& value) const;
    DrawingFields* operator->() const { return fields_.get(); }

    /// Made by the toolkit only.
    static Drawing Make(std::function<void(const engine::Mat4&, engine::Color)> action);

private:
    std::shared_ptr<DrawingFields> fields_ = std::make_shared<DrawingFields>();
};

struct LogFields {
    std::string text;
    engine::Color color{1.f, 0.f, 0.f, 1.f};
    float duration = 0.f;  ///< seconds left; 0 shows for one frame
};

/// A coloured line of text on the screen for a while; a handle like Drawing.
class LogEntry {
public:
    explicit LogEntry(std::string text);
    LogEntry Color(engine::Color value) const;
    LogEntry Duration(float seconds) const;
    LogFields* operator->() const { return fields_.get(); }

private:
    std::shared_ptr<LogFields> fields_ = std::make_shared<LogFields>();
};

/// One instance of T, found or made on first use and kept across scenes; none once it was destroyed.
template <class T>
class SingletonBehavior : public engine::Component {
public:
    static inline bool applicationIsQuitting = false;

    static engine::Ref<T> I() {
        if (applicationIsQuitting) {
            engine::Log::Warning(
                "Single instance of {} already destroyed on application quit. Won't create again - "
                "returning null.",
                T::kTypeName);
            return nullptr;
        }
        if (i) return i;
        const auto found = engine::Scenes::FindAll<T>(engine::Inactive::Include);
        if (found.size() > 1) {
            engine::Log::Error("There are many instances of the singleton behavior {} in the scene, which is illegal.",
                               T::kTypeName);
            return nullptr;
        }
        if (found.size() == 1) return i = found.front();
        engine::SceneObject& made = engine::SceneObject::Create(fmt::format("{} singleton", T::kTypeName));
        engine::Scenes::MakePersistent(made);
        return i = made.Add<T>();
    }
    /// For a new run in the same process.
    static void Init() {
        applicationIsQuitting = false;
        i = nullptr;
    }

protected:
    void OnDestroy() override { applicationIsQuitting = true; }

private:
    static inline engine::Ref<T> i;
};

/// Draws the queued drawings among the gizmos, which only the editor platform shows.
class GizmoDrawer : public SingletonBehavior<GizmoDrawer> {
public:
    static constexpr const char* kTypeName = "GlimraNS.GizmoDrawer";
    std::vector<Drawing> drawings;

    /// Nothing when there is no drawer.
    static void Draw(Drawing drawing);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void DrawGizmos() const;
};

/// The newest 30 log lines over the screen.
class LogDrawer : public SingletonBehavior<LogDrawer> {
public:
    static constexpr const char* kTypeName = "GlimraNS.LogDrawer";
    static constexpr int LOG_CAPACITY = 30;
    static constexpr int kCanvasOrder = 1200;
    std::vector<LogEntry> logEntries;  ///< newest first
    std::vector<engine::Ref<engine::ui::Text>> texts;

    /// Nothing when there is no drawer.
    static void Log(LogEntry logEntry);

private:
    void Start() override;
    void Update() override;
};

/// Looks about with the mouse and shows what the toolkit does.
class Demo : public engine::Component {
public:
    float yaw = 0.f, pitch = 0.f;
    engine::Ref<engine::SceneObject> go;

private:
    void OnCreate() override;
    void Update() override;
    void MethodA();
    void MethodB();
    void MethodC();
};

}  // namespace GlimraNS

/// Timed gizmos, log lines on the screen and nested chronometers, for developers. On the editor platform the drawings
/// and lines reach the drawers; elsewhere the builders only return them.
class Glimra {
public:
    class BlocTimer {
    public:
        std::int64_t cumulatedTime = 0;  ///< ticks of 100 ns
        std::int64_t startTime = 0;
        int startCount = 0;
        std::string label;
        bool showAverage = false;

        BlocTimer(std::string label, bool showAverage) : label(std::move(label)), showAverage(showAverage) {}
        void Start();
        void Stop();
        /// Milliseconds.
        std::int64_t Duration() const;
        std::int64_t DurationPerCall() const;
    };

    static GlimraNS::Drawing DrawCube(engine::Vec3 center, engine::Vec3 size);
    static GlimraNS::Drawing DrawRay(engine::Vec3 from, engine::Vec3 direction);
    static GlimraNS::Drawing DrawSphere(engine::Vec3 center, float radius);
    static GlimraNS::Drawing DrawWireSphere(engine::Vec3 center, float radius);
    static GlimraNS::Drawing Draw(GlimraNS::Drawing drawing);
    static GlimraNS::LogEntry LogOnScreen(std::string text);

    /// The caller's class and method name the chronometer unless `ignoreStackTrace`.
    static void StartChronometer(std::string arg = {}, bool showAverage = false, bool ignoreStackTrace = false,
                                 std::source_location caller = std::source_location::current());
    /// Nothing when none runs.
    static void StopCurrentChronometer();
    static std::string GetChronometerReport();
    /// Forgets every chronometer.
    static void ResetChronometers();
    static int ChronometerCount() { return int(blocTimers.size()); }

private:
    static inline std::vector<BlocTimer*> timers;
    static inline std::vector<std::pair<std::string, std::unique_ptr<BlocTimer>>> blocTimers;
};
