#pragma once
// The game's door to an advertising service: start-up, one full-screen advert per load (rewarded
// or interstitial), a banner at the bottom of the screen, and the user's consent. A phone build
// fills it with the service's own client; the desktop game fills it with its house adverts.
//
// Every answer and event may arrive on any thread, at any later time, and never inside the call
// that asked for it: whoever listens hands its work to the main thread itself.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class AdvertKind { Rewarded, Interstitial, Banner };

// What one shown impression earned, as the service reports it (millionths of the currency).
struct AdvertValue {
    int64_t valueMicros = 0;
    std::string currencyCode;
};

// One loaded full-screen advert. Set the events before Show; each runs at most once per show.
class Advert {
public:
    virtual ~Advert() = default;

    std::function<void()> onClosed;
    std::function<void(const std::string& error)> onShowFailed;  // closes it too; no close follows
    std::function<void(const AdvertValue&)> onPaid;

    virtual AdvertKind Kind() const = 0;
    virtual bool CanShow() const = 0;
    // onRewarded: the viewer watched a rewarded advert to its end (never for an interstitial).
    virtual void Show(std::function<void()> onRewarded) = 0;
    // Gone for good: no event of it runs after this.
    virtual void Destroy() = 0;
};

// The banner along the bottom of the screen, as wide as the safe area.
class BannerView {
public:
    virtual ~BannerView() = default;
    std::function<void()> onLoaded;
    std::function<void(const std::string& error)> onLoadFailed;
    std::function<void(const AdvertValue&)> onPaid;

    virtual void Load() = 0;
    virtual void Destroy() = 0;
};

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct ConsentRequest {
    bool underAgeOfConsent = false;
    // Debug settings: answer as if the device were in the European Economic Area, for these
    // hashed test devices.
    bool debugGeographyEea = false;
    std::vector<std::string> testDeviceHashedIds;
};

class AdvertClient {
public:
    using Error = std::optional<std::string>;  // none: success
    virtual ~AdvertClient() = default;

    // Starts the service; done carries its status text.
    virtual void Initialize(std::function<void(const std::string& status)> done) = 0;
    // Loads one rewarded or interstitial advert. done gets the advert and the service's response
    // text, or no advert and the error text.
    virtual void Load(AdvertKind kind, const std::string& unitId,
                      std::function<void(std::shared_ptr<Advert> advert, const std::string& responseOrError)> done) = 0;
    // A banner for the unit at the bottom of the screen; it shows once loaded.
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId) = 0;

    virtual void RequestConsentInfoUpdate(const ConsentRequest& request, std::function<void(Error)> done) = 0;
    virtual ConsentStatus GetConsentStatus() const = 0;
    virtual bool IsConsentFormAvailable() const = 0;
    virtual void LoadConsentForm(std::function<void(Error)> done) = 0;
    // Shows the loaded form; dismissed runs once the user has answered it.
    virtual void ShowConsentForm(std::function<void(Error)> dismissed) = 0;
};

}  // namespace platform
