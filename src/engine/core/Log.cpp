/*
 * Passes each line through one spdlog logger, created on first use, to both stderr and a ring
 * buffer of recent lines.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine::Log {
namespace {

// The 513th line pushes out the oldest.
constexpr std::size_t kLinesKept = 512;

struct Sinks {
    std::shared_ptr<spdlog::sinks::sink> console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> recent =
        std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(kLinesKept);
    spdlog::logger logger{"tarvane", {console, recent}};

    Sinks() {
        logger.set_pattern("%H:%M:%S %^%l%$: %v");
        // The logger lets every level through and the console sink filters for itself, so Recent
        // has debug lines that were never printed.
        logger.set_level(spdlog::level::debug);
        console->set_level(spdlog::level::info);
    }
};

/// Never destroyed, so that static objects can log as they go.
Sinks& TheSinks() {
    static Sinks& sinks = *new Sinks;
    return sinks;
}

spdlog::level::level_enum Native(Level level) {
    // Indexed by the value of Level, so the order must match that enum: Warning is 2 and gives
    // warn.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                     spdlog::level::err};
    return kLevels[int(level)];
}

}  // namespace

void Write(Level level, std::string_view message) {
    // The message is passed as finished text, so braces in it are not taken as format fields.
    TheSinks().logger.log(Native(level), message);
}

void SetThreshold(Level level) {
    TheSinks().console->set_level(Native(level));
}

std::vector<std::string> Recent() {
    return TheSinks().recent->last_formatted();
}

}  // namespace engine::Log
