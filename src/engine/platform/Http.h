#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"

/// Requests that never hold up a frame. An http(s):// address goes over the network with certificates verified; a
/// "local:<service>/<path>" address is answered inside the process, in the next frame.
namespace engine::Http {

inline constexpr float kDefaultTimeout = 10.f;  ///< seconds

struct Request {
    std::string url;
    /// With any field the request is a form POST, otherwise a GET.
    std::vector<std::pair<std::string, std::string>> form;
    float timeoutSeconds = kDefaultTimeout;
    std::size_t maxBytes = 1u << 20;
};

struct Response {
    int status = 0;  ///< 0 when no answer came
    std::string body;
    std::string error;  ///< empty on success; an error status is a failure

    bool Ok() const { return error.empty(); }
};

/// `done` runs on the main thread in a later frame. The request is dropped with its owner.
void Send(Owner owner, Request request, std::function<void(const Response&)> done);

/// A request under way, for a routine: `Http::Pending pending = Http::Get(url); Http::Response answer = co_await
/// pending;` Dropping it drops the request.
class [[nodiscard]] Pending {
public:
    explicit Pending(Request request);

    bool await_ready() const;
    void await_suspend(std::coroutine_handle<> waiting) const;
    Response await_resume() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

inline Pending Get(std::string url, float timeoutSeconds = kDefaultTimeout) {
    return Pending({.url = std::move(url), .timeoutSeconds = timeoutSeconds});
}

/// Answers every address that starts with "local:<service>". `path` is the rest of the address.
using LocalService = std::function<Response(const std::string& path, const Request& request)>;
void Serve(std::string service, LocalService answer);

}  // namespace engine::Http
