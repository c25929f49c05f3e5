/*
 * Answers requests either from a function registered in the process or through libcurl, with one
 * thread per network request. Send queues an exchange; a system in the frame's Events phase takes
 * out those that are ready and calls their callbacks. The queue and the table of services have no
 * lock, so sending, serving and delivery belong on the same thread. A network thread works on its
 * own Transfer, which hands over the response through an atomic flag. Pending builds on Send and
 * lets a coroutine wait for the response.
 */
#include "engine/platform/Http.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <atomic>
#include <list>
#include <map>
#include <optional>
#include <thread>

#include "engine/core/Faults.h"
#include "engine/core/Frame.h"

namespace engine::Http {

namespace {

constexpr std::string_view kLocalScheme = "local:";
constexpr int kFirstErrorStatus = 400;

/// The network library, opened by the first exchange over the network. Most runs only ever ask local services, and the
/// library with the encryption and name services it brings weighs about 6 MB of resident pages once mapped.
class Curl {
public:
    // decltype takes just the signature from the header and does not use the function, so the
    // program need not be linked to the library.
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) init = nullptr;
    decltype(&curl_easy_cleanup) cleanup = nullptr;
    decltype(&curl_easy_setopt) setopt = nullptr;
    decltype(&curl_easy_perform) perform = nullptr;
    decltype(&curl_easy_getinfo) getinfo = nullptr;
    decltype(&curl_easy_strerror) strerror = nullptr;
    decltype(&curl_easy_escape) escape = nullptr;
    decltype(&curl_free) free = nullptr;

    /// Null when the library or one of its functions is missing.
    static const Curl* Opened() {
        // The language runs this initialiser once, even when several transfers get here together;
        // the others wait for it. A failure is kept as well and not tried again.
        static const std::optional<Curl> opened = Open();
        return opened ? &*opened : nullptr;
    }

private:
    static std::optional<Curl> Open() {
        // RTLD_NOW resolves the library's functions here, so an unusable library fails at this
        // point and not in the middle of a request.
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library) return std::nullopt;
        Curl curl;
        const bool found =
            Find(library, "curl_global_init", curl.globalInit) && Find(library, "curl_easy_init", curl.init) &&
            Find(library, "curl_easy_cleanup", curl.cleanup) && Find(library, "curl_easy_setopt", curl.setopt) &&
            Find(library, "curl_easy_perform", curl.perform) && Find(library, "curl_easy_getinfo", curl.getinfo) &&
            Find(library, "curl_easy_strerror", curl.strerror) && Find(library, "curl_easy_escape", curl.escape) &&
            Find(library, "curl_free", curl.free);
        if (!found || curl.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) return std::nullopt;
        return curl;  // the library stays open for the rest of the run
    }

    template <typename Function>
    static bool Find(void* library, const char* name, Function& function) {
        function = reinterpret_cast<Function>(dlsym(library, name));
        return function != nullptr;
    }
};

/// One exchange over the network, on a thread of its own.
class Transfer {
public:
    explicit Transfer(const Request& request) : request_(request) {
        // Started in the body, when all members exist. The thread holds `this`, so a Transfer must
        // stay at one address, which is why Exchange keeps it behind a pointer.
        thread_ = std::jthread([this](std::stop_token stop) {
            Perform(stop);
            // Set last: whoever reads true here also sees the complete response.
            finished_ = true;
        });
    }

    bool Finished() const { return finished_; }
    // This only asks. The thread ends once curl calls Abandoned and gives up, so Finished may stay
    // false for a while.
    void Cancel() { thread_.request_stop(); }
    // Call it once, after Finished has returned true; until then the thread may still be writing
    // the response.
    Response Take() { return std::move(response_); }

private:
    void Perform(std::stop_token stop) {
        const Curl* const library = Curl::Opened();
        if (!library) {
            response_.error = "The network library could not be opened";
            return;
        }
        const Curl& lib = *library;
        const std::unique_ptr<CURL, decltype(lib.cleanup)> handle(lib.init(), lib.cleanup);
        CURL* curl = handle.get();
        if (!curl) {
            response_.error = "Could not start a request";
            return;
        }
        lib.setopt(curl, CURLOPT_URL, request_.url.c_str());
        lib.setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        lib.setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        lib.setopt(curl, CURLOPT_MAXREDIRS, 5L);
        // Keeps curl from using signals for its timeouts, since they would act on the whole
        // process and not just this thread.
        lib.setopt(curl, CURLOPT_NOSIGNAL, 1L);
        // Curl takes 0 as no limit, so the least is 1 ms: 2.5 seconds give 2500, while 0.0004
        // would be cut to 0 and becomes 1.
        lib.setopt(curl, CURLOPT_TIMEOUT_MS, std::max(1L, long(request_.timeoutSeconds * 1000)));
        lib.setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
        lib.setopt(curl, CURLOPT_WRITEDATA, this);
        // Progress calls are off by default, and without them Abandoned would not run and Cancel
        // would have no effect.
        lib.setopt(curl, CURLOPT_NOPROGRESS, 0L);
        lib.setopt(curl, CURLOPT_XFERINFOFUNCTION, Abandoned);
        lib.setopt(curl, CURLOPT_XFERINFODATA, &stop);
        // Setting the fields makes the request a POST. Curl copies them, so the temporary string
        // may go at the end of this statement.
        if (!request_.form.empty()) lib.setopt(curl, CURLOPT_COPYPOSTFIELDS, EncodedForm(lib, curl).c_str());

        const CURLcode result = lib.perform(curl);
        long status = 0;
        lib.getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        response_.status = int(status);
        // When Receive stops an answer, perform fails with a general write error; the more exact
        // message already stored is kept.
        if (result != CURLE_OK && response_.Ok()) response_.error = lib.strerror(result);
    }

    std::string EncodedForm(const Curl& lib, CURL* curl) const {
        const auto escaped = [&lib, curl](const std::string& text) {
            const std::unique_ptr<char, decltype(lib.free)> out(lib.escape(curl, text.c_str(), int(text.size())),
                                                                lib.free);
            return std::string(out ? out.get() : "");
        };
        // Names and values are escaped before they are joined, so that their own "&" and "=" are
        // not taken for separators: a = "1&2" and b = "x y" give "a=1%262&b=x%20y".
        std::string body;
        for (const auto& [name, value] : request_.form) {
            body += fmt::format("{}{}={}", body.empty() ? "" : "&", escaped(name), escaped(value));
        }
        return body;
    }

    // Curl passes 1 as the unnamed size, so `count` is in bytes. The limit is checked before
    // appending, which keeps the body within maxBytes; returning 0 for a non-empty block makes
    // curl stop the transfer.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        if (transfer.response_.body.size() + count > transfer.request_.maxBytes) {
            transfer.response_.error = "The answer is too large";
            return 0;
        }
        transfer.response_.body.append(bytes, count);
        return count;
    }

    // Any result but 0 makes curl stop the transfer.
    static int Abandoned(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<std::stop_token*>(stop)->stop_requested();
    }

    // A copy of its own, as Send moves the original into the queue while the thread is already
    // running.
    const Request request_;
    Response response_;
    std::atomic<bool> finished_ = false;
    std::jthread thread_;  // last, so that it is joined before the rest goes
};

struct Exchange {
    Owner owner;
    Request request;
    std::function<void(const Response&)> done;
    std::unique_ptr<Transfer> transfer;  ///< none for a local address
};

std::map<std::string, LocalService> localServices;
std::list<Exchange> exchanges;

Response AnswerLocally(const Request& request) {
    // For "local:scores/top/10" the name is "scores" and the service gets the path "/top/10".
    // Without a slash the whole address is the name and the path is empty.
    const std::string address = request.url.substr(kLocalScheme.size());
    const std::string name = address.substr(0, address.find('/'));
    const auto service = localServices.find(name);
    if (service == localServices.end()) return {.error = "Nothing answers at " + request.url};
    return service->second(address.substr(name.size()), request);
}

void Deliver(Exchange& exchange) {
    Response response = exchange.transfer ? exchange.transfer->Take() : AnswerLocally(exchange.request);
    // To curl a 404 is a completed transfer, so error statuses become failures here, as "HTTP 404"
    // with the body kept. An error that is already set stays.
    if (response.Ok() && response.status >= kFirstErrorStatus) response.error = fmt::format("HTTP {}", response.status);
    exchange.done(response);
}

void DeliverFinished() {
    // Set apart first: a callback may send the next request.
    std::list<Exchange> finished;
    // `next` moves on before the splice, which puts the node into the other list, where its
    // successor is no longer one of `exchanges`.
    for (auto next = exchanges.begin(); next != exchanges.end();) {
        const auto exchange = next++;
        if (!exchange->transfer || exchange->transfer->Finished()) {
            finished.splice(finished.end(), exchanges, exchange);
        } else if (!exchange->owner.Alive()) {
            // The exchange stays queued until its thread has finished. Erasing it now would join
            // the thread and hold up the frame.
            exchange->transfer->Cancel();
        }
    }
    for (Exchange& exchange : finished) {
        // Asked again for each one, because an earlier callback in this loop may have ended the
        // owner.
        if (exchange.owner.Alive()) Faults::Guard("an HTTP answer", exchange.owner, [&] { Deliver(exchange); });
    }
}

void DropAll() {
    // All are told to stop before any is destroyed, so the threads wind down together while
    // clear() joins them one by one.
    for (Exchange& exchange : exchanges)
        if (exchange.transfer) exchange.transfer->Cancel();
    exchanges.clear();
}

}  // namespace

void Send(Owner owner, Request request, std::function<void(const Response&)> done) {
    static bool scheduled = false;
    // The first Send registers both systems; later ones find the flag set.
    if (!std::exchange(scheduled, true)) {
        Frame::AddSystem(Phase::Events, DeliverFinished);
        Frame::AddSystem(Phase::Shutdown, DropAll);
    }
    // The transfer copies the request, so it has to be made before the next line moves it away.
    auto transfer = request.url.starts_with(kLocalScheme) ? nullptr : std::make_unique<Transfer>(request);
    exchanges.push_back({owner, std::move(request), std::move(done), std::move(transfer)});
}

// The state is itself the owner of its request. When the last pointer to it goes, the owner is
// gone and DeliverFinished drops the exchange.
struct Pending::State : Tracked {
    std::optional<Response> response;
};

Pending::Pending(Request request) : state_(std::make_shared<State>()) {
    // A shared pointer in the callback would keep the state alive from inside the queue, and
    // dropping the Pending would no longer drop the request. The plain one is used only while the
    // owner lives.
    Send(*state_, std::move(request), [state = state_.get()](const Response& response) { state->response = response; });
}

bool Pending::await_ready() const {
    return state_->response.has_value();
}

void Pending::await_suspend(std::coroutine_handle<> waiting) const {
    // The waiting is left to Until, whose condition turns true when the callback has stored the
    // response.
    Until([state = state_] { return state->response.has_value(); }).await_suspend(waiting);
}

Response Pending::await_resume() const {
    // Returns a copy, so the same Pending can be awaited again and gives the same response without
    // a wait.
    return *state_->response;
}

void Serve(std::string service, LocalService answer) {
    // Replaces an earlier service of the same name. Services are looked up at delivery, so one
    // registered after Send but before that still answers.
    localServices[std::move(service)] = std::move(answer);
}

}  // namespace engine::Http
