/*
 * Supplies the account service in use, with a default that reports game services as unavailable.
 * Answers are posted to the main thread instead of being called directly.
 */
#include "kits/account/AccountService.h"

#include "engine/core/Workers.h"

using namespace engine;

namespace kits {

namespace {

constexpr const char* kUnavailable = "this device has no game services";

std::unique_ptr<AccountService> current;

}  // namespace

AccountService& AccountService::Current() {
    // Also makes a new default after Use was given null.
    if (!current) current = std::make_unique<AccountService>();
    return *current;
}

void AccountService::Use(std::unique_ptr<AccountService> service) {
    // Destroys the previous service, so references taken from Current before this no longer hold.
    current = std::move(service);
}

void AccountService::SignIn() {
    Answer([this] { OnAuthStatusChanged(kUnavailable); });
}

void AccountService::LoadPicture(Owner owner, std::function<void(std::shared_ptr<Texture>)> done) {
    Workers::PostToMain(owner, [done = std::move(done)] { done(nullptr); });
}

void AccountService::Synchronize() {
    // IsAuthenticated is asked when the answer runs, not when Synchronize is called.
    Answer([this] { OnSynchronized(IsAuthenticated()); });
}

void AccountService::ReportScore(const std::string&, std::int64_t, std::function<void(const std::string&)> done) {
    Answer([done = std::move(done)] { done(kUnavailable); });
}

void AccountService::Answer(std::function<void()> answer) {
    Workers::PostToMain(this, std::move(answer));
}

}  // namespace kits
