#include "engine/platform/Http.h"

#include <curl/curl.h>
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

/// One exchange over the network, on a thread of its own.
class Transfer {
public:
    explicit Transfer(const Request& request) : request_(request) {
        [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        thread_ = std::jthread([this](std::stop_token stop) {
            Perform(stop);
            finished_ = true;
        });
    }

    bool Finished() const { return finished_; }
    void Cancel() { thread_.request_stop(); }
    Response Take() { return std::move(response_); }

private:
    void Perform(std::stop_token stop) {
        const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
        CURL* curl = handle.get();
        if (!curl) {
            response_.error = "Could not start a request";
            return;
        }
        curl_easy_setopt(curl, CURLOPT_URL, request_.url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, std::max(1L, long(request_.timeoutSeconds * 1000)));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Abandoned);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stop);
        if (!request_.form.empty()) curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, EncodedForm(curl).c_str());

        const CURLcode result = curl_easy_perform(curl);
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        response_.status = int(status);
        if (result != CURLE_OK && response_.Ok()) response_.error = curl_easy_strerror(result);
    }

    std::string EncodedForm(CURL* curl) const {
        const auto escaped = [curl](const std::string& text) {
            const std::unique_ptr<char, decltype(&curl_free)> out(
                curl_easy_escape(curl, text.c_str(), int(text.size())), curl_free);
            return std::string(out ? out.get() : "");
        };
        std::string body;
        for (const auto& [name, value] : request_.form) {
            body += fmt::format("{}{}={}", body.empty() ? "" : "&", escaped(name), escaped(value));
        }
        return body;
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        if (transfer.response_.body.size() + count > transfer.request_.maxBytes) {
            transfer.response_.error = "The answer is too large";
            return 0;
        }
        transfer.response_.body.append(bytes, count);
        return count;
    }

    static int Abandoned(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<std::stop_token*>(stop)->stop_requested();
    }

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
    const std::string address = request.url.substr(kLocalScheme.size());
    const std::string name = address.substr(0, address.find('/'));
    const auto service = localServices.find(name);
    if (service == localServices.end()) return {.error = "Nothing answers at " + request.url};
    return service->second(address.substr(name.size()), request);
}

void Deliver(Exchange& exchange) {
    Response response = exchange.transfer ? exchange.transfer->Take() : AnswerLocally(exchange.request);
    if (response.Ok() && response.status >= kFirstErrorStatus) response.error = fmt::format("HTTP {}", response.status);
    exchange.done(response);
}

void DeliverFinished() {
    // Set apart first: a callback may send the next request.
    std::list<Exchange> finished;
    for (auto next = exchanges.begin(); next != exchanges.end();) {
        const auto exchange = next++;
        if (!exchange->transfer || exchange->transfer->Finished()) {
            finished.splice(finished.end(), exchanges, exchange);
        } else if (!exchange->owner.Alive()) {
            exchange->transfer->Cancel();
        }
    }
    for (Exchange& exchange : finished) {
        if (exchange.owner.Alive()) Faults::Guard("an HTTP answer", exchange.owner, [&] { Deliver(exchange); });
    }
}

void DropAll() {
    for (Exchange& exchange : exchanges)
        if (exchange.transfer) exchange.transfer->Cancel();
    exchanges.clear();
}

}  // namespace

void Send(Owner owner, Request request, std::function<void(const Response&)> done) {
    static bool scheduled = false;
    if (!std::exchange(scheduled, true)) {
        Frame::AddSystem(Phase::Events, DeliverFinished);
        Frame::AddSystem(Phase::Shutdown, DropAll);
    }
    auto transfer = request.url.starts_with(kLocalScheme) ? nullptr : std::make_unique<Transfer>(request);
    exchanges.push_back({owner, std::move(request), std::move(done), std::move(transfer)});
}

struct Pending::State : Tracked {
    std::optional<Response> response;
};

Pending::Pending(Request request) : state_(std::make_shared<State>()) {
    Send(*state_, std::move(request), [state = state_.get()](const Response& response) { state->response = response; });
}

bool Pending::await_ready() const {
    return state_->response.has_value();
}

void Pending::await_suspend(std::coroutine_handle<> waiting) const {
    Until([state = state_] { return state->response.has_value(); }).await_suspend(waiting);
}

Response Pending::await_resume() const {
    return *state_->response;
}

void Serve(std::string service, LocalService answer) {
    localServices[std::move(service)] = std::move(answer);
}

}  // namespace engine::Http
