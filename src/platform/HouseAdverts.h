#pragma once
// The desktop game's advertising client: our own adverts for the game's own things. This layer
// only decides what is loaded, what shows and for how long; the game's interface reads Showing(),
// Banner() and ConsentFormShowing() each frame and draws them, and its buttons call Close() and
// AnswerConsent().
//
// Loads take a short while on the frame clock's real time. A rewarded advert counts down and
// pays only when watched to its end; closed early it pays nothing. An interstitial can be closed
// after a moment. Every event runs from the engine's frame, never inside the call that caused it.
// Tests and the drive tool can make loads fail, make a ready advert fail to show, and finish or
// skip the advert on screen at once.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "platform/AdvertClient.h"

namespace platform {

struct HouseAdvertSettings {
    double loadSeconds = 0.6;            // a load, the start-up and the consent requests
    double rewardedSeconds = 5;          // the countdown of a rewarded advert
    double interstitialCloseAfter = 2;   // before an interstitial offers its close button
    std::vector<std::string> testUnits;  // units whose adverts say they are test adverts
    // Where the consent answer is kept between runs ("agreed", "declined"; empty: never asked).
    std::function<std::string()> readConsent;
    std::function<void(const std::string&)> writeConsent;
};

class HouseAdverts final : public AdvertClient, public engine::EngineService {
public:
    explicit HouseAdverts(HouseAdvertSettings settings);
    ~HouseAdverts() override;
    HouseAdverts(const HouseAdverts&) = delete;
    HouseAdverts& operator=(const HouseAdverts&) = delete;

    void Initialize(std::function<void(const std::string& status)> done) override;
    void Load(AdvertKind kind, const std::string& unitId,
              std::function<void(std::shared_ptr<Advert>, const std::string&)> done) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& unitId) override;
    void RequestConsentInfoUpdate(const ConsentRequest& request, std::function<void(Error)> done) override;
    ConsentStatus GetConsentStatus() const override;
    bool IsConsentFormAvailable() const override;
    void LoadConsentForm(std::function<void(Error)> done) override;
    void ShowConsentForm(std::function<void(Error)> dismissed) override;

    // Runs what has come due, on the frame's real time.
    void Animate(const engine::Time& time) override;

    // ---- what the interface draws
    struct Screenful {
        AdvertKind kind = AdvertKind::Rewarded;
        int serial = 0;  // counts every advert shown, so the interface can vary the picture
        bool test = false;
        double secondsLeft = 0;  // of a rewarded advert's countdown
        bool canClose = false;
        bool rewardEarned = false;
    };
    std::optional<Screenful> Showing() const;
    struct BannerFace {
        int serial = 0;
        bool test = false;
    };
    std::optional<BannerFace> Banner() const;
    bool ConsentFormShowing() const;

    // ---- the interface's buttons
    // The full-screen advert's close button; nothing while it offers none.
    void Close();
    void AnswerConsent(bool agreed);
    // The back key while something of ours covers the game: a rewarded advert closes (before its
    // end, without the reward), an interstitial closes once it offers its close, the consent form
    // waits for its answer. True when it was ours to take, so the game below does not see it.
    bool Back();

    // ---- test switches; each applies from the next request on
    void SetFailLoads(bool fail);
    void SetFailShow(bool fail);
    // The advert on screen is watched to its end (a rewarded one pays) and closed.
    void FinishShowing();
    // The advert on screen is closed at once, before its end.
    void SkipShowing();
    // The consent counts as answered without asking (scripts that are not about adverts).
    void SetConsentGiven(bool given);

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace platform
