/*
 * Holds the one advert service in use and posts each request to the main thread. Status and Fetch
 * are asked when the posted work runs, not when the request is made.
 */
#include "kits/adverts/AdvertService.h"

#include "engine/core/Workers.h"

using namespace engine;

namespace kits {

namespace {

std::unique_ptr<AdvertService> current;

}  // namespace

AdvertService& AdvertService::Current() {
    if (!current) current = std::make_unique<AdvertService>();
    return *current;
}

void AdvertService::Use(std::unique_ptr<AdvertService> service) {
    // Destroys the former service, so references from an earlier Current() end here.
    current = std::move(service);
}

void AdvertService::Initialize(std::function<void(const std::string&)> done) {
    Workers::PostToMain(this, [this, done = std::move(done)] { done(Status()); });
}

void AdvertService::Load(AdvertKind kind, std::string unit, Loaded done) {
    Workers::PostToMain(this, [this, kind, unit = std::move(unit), done = std::move(done)] {
        const std::shared_ptr<Advert> advert = Fetch(kind, unit);
        done(advert, advert ? "" : Status());
    });
}

}  // namespace kits
