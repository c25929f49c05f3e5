#pragma once

#include <functional>
#include <memory>
#include <string>

namespace test {

/// A real HTTP server on the loopback interface. A path without a reply gives 404.
class WebServer {
public:
    struct Reply {
        std::string body;
        int status = 200;
        float delaySeconds = 0.f;  ///< by the wall clock; cut short when the server goes
    };
    static constexpr float kNever = 3600.f;
    /// Nothing listens here.
    static constexpr const char* kRefusingUrl = "http://127.0.0.1:1/";

    WebServer();
    ~WebServer();

    /// Returns the path's address.
    std::string Answer(const std::string& path, Reply reply);
    int Requests(const std::string& path) const;
    /// The method, the content type and the body, with a space between them.
    std::string LastRequest() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Like PlayUntil, but gives a real network time to answer.
[[nodiscard]] bool PlayOnlineUntil(const std::function<bool()>& condition);

}  // namespace test
