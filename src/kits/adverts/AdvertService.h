#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Signal.h"

namespace kits {

enum class AdvertKind { Rewarded, Interstitial };

/// A loaded full-screen advert. It can be shown once.
class Advert : public engine::Tracked {
public:
    engine::Signal<> OnClosed;
    engine::Signal<const std::string&> OnFailed;

    virtual bool CanShow() const = 0;
    /// `rewarded` gets the amount earned by watching to the end, before OnClosed. It may be empty.
    virtual void Show(std::function<void(int)> rewarded) = 0;
    virtual std::string ResponseInfo() const = 0;
};

/// Where adverts come from. Answers come on the main thread, never before the request has returned.
/// The base class has none to give.
class AdvertService : public engine::Tracked {
public:
    /// The advert, or null and the reason.
    using Loaded = std::function<void(std::shared_ptr<Advert>, const std::string&)>;

    static AdvertService& Current();
    static void Use(std::unique_ptr<AdvertService> service);

    /// `done` gets a line that describes the service.
    void Initialize(std::function<void(const std::string&)> done);
    void Load(AdvertKind kind, std::string unit, Loaded done);

private:
    virtual std::string Status() const { return "adverts are off"; }
    virtual std::shared_ptr<Advert> Fetch(AdvertKind, const std::string& /*unit*/) { return nullptr; }
};

}  // namespace kits
