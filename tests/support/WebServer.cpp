/*
 * Serves prepared replies to real HTTP requests while the test goes on playing frames. The server
 * runs on its own thread and handles requests on a pool, so the replies, counters and last request
 * are shared under one mutex. A delayed reply waits on a condition variable, which the destructor
 * signals before it stops the server and joins the thread.
 */
#include "support/WebServer.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "support/Play.h"

using namespace std::chrono_literals;

namespace test {

struct WebServer::State {
    httplib::Server server;
    std::thread thread;
    int port = 0;

    std::mutex mutex;
    std::condition_variable closing;
    bool closed = false;
    std::map<std::string, Reply> replies;
    std::map<std::string, int> requests;
    std::string lastRequest;

    void Handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        ++requests[request.path];
        lastRequest = request.method + ' ' + request.get_header_value("Content-Type") + ' ' + request.body;
        // Copied, because the wait below releases the mutex and Answer may replace the entry
        // meanwhile.
        const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply{.status = 404};
        // While this waits, other requests and the test's own queries can take the mutex.
        closing.wait_for(lock, std::chrono::duration<double>(reply.delaySeconds), [this] { return closed; });
        response.status = reply.status;
        response.set_content(reply.body, "text/plain");
    }
};

WebServer::WebServer() : state_(std::make_unique<State>()) {
    // Keeps clients that honour this variable from sending loopback requests to a proxy.
    setenv("no_proxy", "127.0.0.1", true);
    const auto handle = std::bind_front(&State::Handle, state_.get());
    state_->server.Get(".*", handle);
    state_->server.Post(".*", httplib::Server::Handler(handle));
    // A delayed reply occupies its thread for the whole delay, so there must be threads to spare.
    state_->server.new_task_queue = [] { return new httplib::ThreadPool(16); };
    // Bound before the thread starts, so the port is known to Answer.
    state_->port = state_->server.bind_to_any_port("127.0.0.1");
    if (state_->port < 0) throw std::runtime_error("cannot listen on the loopback interface");
    state_->thread = std::thread([this] { state_->server.listen_after_bind(); });
    while (!state_->server.is_running()) std::this_thread::sleep_for(1ms);
}

WebServer::~WebServer() {
    {
        const std::lock_guard lock(state_->mutex);
        // Set under the mutex, so a handler about to wait cannot miss the notification.
        state_->closed = true;
    }
    // Must precede the join, or a reply delayed by kNever would hold it up for an hour.
    state_->closing.notify_all();
    state_->server.stop();
    state_->thread.join();
}

std::string WebServer::Answer(const std::string& path, Reply reply) {
    const std::lock_guard lock(state_->mutex);
    state_->replies[path] = std::move(reply);
    return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

int WebServer::Requests(const std::string& path) const {
    const std::lock_guard lock(state_->mutex);
    // A path that was never requested is entered with a count of 0.
    return state_->requests[path];
}

std::string WebServer::LastRequest() const {
    const std::lock_guard lock(state_->mutex);
    return state_->lastRequest;
}

bool PlayOnlineUntil(const std::function<bool()>& condition) {
    // At 0.5 ms or more a frame, this gives up after no less than 30 s of real time.
    for (int frame = 0; frame < 60'000; ++frame) {
        if (condition()) return true;
        std::this_thread::sleep_for(500us);
        PlayFrames(1);
    }
    return false;
}

}  // namespace test
