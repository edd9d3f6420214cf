/*
 * Plays the part of an advert network on the frame clock. Requests put work on a timer list in the
 * shared State, and Animate moves the clock, pays a finished rewarded countdown and then runs the
 * work that is due, so nothing loads unless Animate is called. Adverts and banners hold the State
 * weakly, while the State owns the full-screen advert on show but only watches the banner. A
 * full-screen show ends through EndShow, or through the advert's own Destroy, which sends no
 * events.
 */
#include "platform/HouseAdverts.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {
constexpr const char* kConsentAgreed = "agreed";
constexpr const char* kConsentDeclined = "declined";
}  // namespace

class HouseAdvert;
class HouseBanner;

// Shared by the client and everything it handed out, so an advert held by the game after the
// client has gone only stops answering.
struct HouseAdverts::State {
    HouseAdvertSettings settings;
    double now = 0;
    // Work that comes due on the frame clock, in the order it was asked for.
    std::vector<std::pair<double, std::function<void()>>> timers;
    bool failLoads = false;
    bool failShow = false;
    // One counter for full-screen shows and loaded banners alike, so no two of them get the same
    // number.
    int serial = 0;

    struct OnScreen {
        std::shared_ptr<HouseAdvert> advert;
        int serial = 0;
        // Frame time at which the show began; the countdown and the close button are measured from
        // it.
        double start = 0;
        bool rewardEarned = false;
        std::function<void()> onRewarded;
    };
    std::optional<OnScreen> showing;
    // Weak, so a banner leaves the screen as soon as the game drops its last reference, even
    // without Destroy.
    std::weak_ptr<HouseBanner> banner;  // the banner on screen
    int bannerSerial = 0;
    bool bannerTest = false;

    bool consentGiven = false;
    bool consentUpdated = false;
    bool consentFormLoaded = false;
    bool consentShowing = false;
    std::function<void(AdvertClient::Error)> consentDismissed;

    // Counts from the last frame's time: a load asked for at 10.0 with a delay of 0.6 runs on the
    // first frame at or after 10.6. A delay of 0 means the next time Animate looks through the
    // list.
    void After(double seconds, std::function<void()> work) { timers.emplace_back(now + seconds, std::move(work)); }
    bool IsTest(const std::string& unit) const {
        return std::find(settings.testUnits.begin(), settings.testUnits.end(), unit) != settings.testUnits.end();
    }
    std::string Consent() const { return settings.readConsent ? settings.readConsent() : std::string(); }
    void EndShow(bool watched);
};

class HouseAdvert final : public Advert, public std::enable_shared_from_this<HouseAdvert> {
public:
    HouseAdvert(std::weak_ptr<HouseAdverts::State> state, AdvertKind kind, bool test)
        : state_(std::move(state)), kind_(kind), test_(test) {}

    AdvertKind Kind() const override { return kind_; }
    bool Test() const { return test_; }
    bool CanShow() const override { return !shown_ && !destroyed_ && !state_.expired(); }

    void Show(std::function<void()> onRewarded) override {
        auto state = state_.lock();
        if (!state || shown_ || destroyed_) return;
        // Set before the checks below, so an advert is used up even when its show fails, and the
        // game must load another.
        shown_ = true;
        auto self = shared_from_this();
        if (state->failShow || state->showing) {
            const std::string why =
                state->failShow ? "the advert could not be shown (test switch)" : "another advert is on screen";
            // The timer holds the advert itself, so the failure is still reported if the game lets
            // go of it meanwhile. Destroy silences it.
            state->After(0, [self, why] {
                if (!self->destroyed_ && self->onShowFailed) self->onShowFailed(why);
            });
            return;
        }
        state->showing = HouseAdverts::State::OnScreen{self, ++state->serial, state->now, false, std::move(onRewarded)};
        state->After(0, [self] {
            if (!self->destroyed_ && self->onPaid) self->onPaid(AdvertValue{0, "USD"});  // our own adverts earn nothing
        });
    }

    void Destroy() override {
        destroyed_ = true;
        // Only the advert on screen clears the slot; destroying another one must not take down the
        // current show. Neither onClosed nor the reward runs on this path.
        if (auto state = state_.lock(); state && state->showing && state->showing->advert.get() == this)
            state->showing.reset();
    }

    bool destroyed_ = false;

private:
    std::weak_ptr<HouseAdverts::State> state_;
    AdvertKind kind_;
    bool test_;
    bool shown_ = false;
};

class HouseBanner final : public BannerView, public std::enable_shared_from_this<HouseBanner> {
public:
    HouseBanner(std::weak_ptr<HouseAdverts::State> state, bool test) : state_(std::move(state)), test_(test) {}

    void Load() override {
        auto state = state_.lock();
        if (!state || destroyed_) return;
        // A weak reference here lets a banner dropped during its load vanish quietly instead of
        // appearing afterwards.
        std::weak_ptr<HouseBanner> weak = shared_from_this();
        // Read when the load is asked for, so flipping the switch during the wait does not change
        // this load.
        const bool fail = state->failLoads;
        std::weak_ptr<HouseAdverts::State> weakState = state_;
        state->After(state->settings.loadSeconds, [weak, weakState, fail] {
            auto self = weak.lock();
            auto state = weakState.lock();
            if (!self || !state || self->destroyed_) return;
            if (fail) {
                if (self->onLoadFailed) self->onLoadFailed("no banner could be loaded (test switch)");
                return;
            }
            // The newest loaded banner replaces any earlier one. A banner loaded again keeps its
            // place but gets a new serial.
            state->banner = self;
            state->bannerSerial = ++state->serial;
            state->bannerTest = self->test_;
            if (self->onLoaded) self->onLoaded();
            if (self->onPaid) self->onPaid(AdvertValue{0, "USD"});
        });
    }

    void Destroy() override {
        destroyed_ = true;
        // An older banner that has already been replaced must not clear its successor.
        if (auto state = state_.lock(); state && state->banner.lock().get() == this) state->banner.reset();
    }

private:
    std::weak_ptr<HouseAdverts::State> state_;
    bool test_;
    bool destroyed_ = false;
};

void HouseAdverts::State::EndShow(bool watched) {
    if (!showing) return;
    // The show is moved out and the slot emptied before any callback runs, so onRewarded or
    // onClosed may show the next advert at once. The local copy also keeps the advert alive until
    // both have run.
    OnScreen screen = std::move(*showing);
    showing.reset();
    // Pays only if Animate has not done so already, so a reward is given once. It comes before
    // onClosed, so the game knows the outcome when the advert closes.
    if (watched && screen.advert->Kind() == AdvertKind::Rewarded && !screen.rewardEarned && screen.onRewarded)
        screen.onRewarded();
    if (!screen.advert->destroyed_ && screen.advert->onClosed) screen.advert->onClosed();
}

HouseAdverts::HouseAdverts(HouseAdvertSettings settings) : state_(std::make_shared<State>()) {
    state_->settings = std::move(settings);
}

HouseAdverts::~HouseAdverts() = default;

void HouseAdverts::Initialize(std::function<void(const std::string&)> done) {
    state_->After(state_->settings.loadSeconds, [done = std::move(done)] {
        if (done) done("house adverts ready");
    });
}

void HouseAdverts::Load(AdvertKind kind, const std::string& unitId,
                        std::function<void(std::shared_ptr<Advert>, const std::string&)> done) {
    std::weak_ptr<State> weak = state_;
    // Banners come from CreateBanner, so asking for one here gives a null advert, like a failed
    // load.
    const bool fail = state_->failLoads || kind == AdvertKind::Banner;
    const bool test = state_->IsTest(unitId);
    state_->After(state_->settings.loadSeconds, [weak, kind, unitId, fail, test, done = std::move(done)] {
        if (!done) return;
        if (fail || weak.expired()) {
            done(nullptr, "no advert for " + unitId + " could be loaded (test switch)");
            return;
        }
        done(std::make_shared<HouseAdvert>(weak, kind, test), "house advert for " + unitId);
    });
}

std::shared_ptr<BannerView> HouseAdverts::CreateBanner(const std::string& unitId) {
    return std::make_shared<HouseBanner>(state_, state_->IsTest(unitId));
}

void HouseAdverts::RequestConsentInfoUpdate(const ConsentRequest&, std::function<void(Error)> done) {
    std::weak_ptr<State> weak = state_;
    state_->After(state_->settings.loadSeconds, [weak, done = std::move(done)] {
        if (auto state = weak.lock()) state->consentUpdated = true;
        if (done) done(std::nullopt);
    });
}

ConsentStatus HouseAdverts::GetConsentStatus() const {
    // The house adverts ask every player once; the answer is kept and never asked again.
    if (state_->consentGiven || !state_->Consent().empty()) return ConsentStatus::Obtained;
    // Required is reported only after an info update has finished. A stored answer wins before
    // that, and a stored refusal counts as Obtained too, since any text that is not empty will do.
    return state_->consentUpdated ? ConsentStatus::Required : ConsentStatus::Unknown;
}

bool HouseAdverts::IsConsentFormAvailable() const { return state_->consentUpdated; }

void HouseAdverts::LoadConsentForm(std::function<void(Error)> done) {
    std::weak_ptr<State> weak = state_;
    state_->After(state_->settings.loadSeconds, [weak, done = std::move(done)] {
        auto state = weak.lock();
        if (state) state->consentFormLoaded = true;
        if (done) done(state ? Error{} : Error{"the advert client has gone"});
    });
}

void HouseAdverts::ShowConsentForm(std::function<void(Error)> dismissed) {
    // Without a completed LoadConsentForm nothing is displayed, and the error arrives from a later
    // Animate.
    if (!state_->consentFormLoaded) {
        state_->After(0, [dismissed = std::move(dismissed)] {
            if (dismissed) dismissed("no consent form is loaded");
        });
        return;
    }
    state_->consentShowing = true;
    state_->consentDismissed = std::move(dismissed);
}

void HouseAdverts::Animate(const engine::Time& time) {
    State& s = *state_;
    s.now = time.realTime;
    // Pays when the countdown ends but leaves the advert up until it is closed. With a start at 10
    // and 5 seconds to watch, the first frame at or after 15 pays. The flag is set before the
    // callback, which may end the show itself.
    if (s.showing && s.showing->advert->Kind() == AdvertKind::Rewarded && !s.showing->rewardEarned &&
        s.now - s.showing->start >= s.settings.rewardedSeconds) {
        s.showing->rewardEarned = true;
        if (auto reward = std::move(s.showing->onRewarded)) reward();
    }
    // Work added while running waits for the next frame.
    std::vector<std::pair<double, std::function<void()>>> due;
    // Timers still waiting go to the front and due ones to the back, each group in the order
    // asked. Work due in the same frame therefore runs in request order, not by due time.
    auto split =
        std::stable_partition(s.timers.begin(), s.timers.end(), [&](const auto& timer) { return timer.first > s.now; });
    std::move(split, s.timers.end(), std::back_inserter(due));
    // The due work has left the list before it runs, so callbacks can add timers without
    // disturbing the loop below.
    s.timers.erase(split, s.timers.end());
    for (auto& [when, work] : due) work();
}

std::optional<HouseAdverts::Screenful> HouseAdverts::Showing() const {
    const State& s = *state_;
    if (!s.showing) return std::nullopt;
    Screenful face;
    face.kind = s.showing->advert->Kind();
    face.serial = s.showing->serial;
    face.test = s.showing->advert->Test();
    const double shown = s.now - s.showing->start;
    if (face.kind == AdvertKind::Rewarded) {
        // Held at zero, because the advert stays on screen after its countdown: 3 seconds into a 5
        // second advert gives 2, and 7 seconds in gives 0.
        face.secondsLeft = std::max(0.0, s.settings.rewardedSeconds - shown);
        face.rewardEarned = s.showing->rewardEarned;
        face.canClose = true;  // early, it closes without the reward
    } else {
        face.canClose = shown >= s.settings.interstitialCloseAfter;
    }
    return face;
}

std::optional<HouseAdverts::BannerFace> HouseAdverts::Banner() const {
    // Expired covers a banner never loaded, destroyed or dropped by the game.
    if (state_->banner.expired()) return std::nullopt;
    return BannerFace{state_->bannerSerial, state_->bannerTest};
}

bool HouseAdverts::ConsentFormShowing() const { return state_->consentShowing; }

void HouseAdverts::Close() {
    auto face = Showing();
    if (!face || !face->canClose) return;
    // Passing false loses no earned reward, since Animate pays it when the countdown ends.
    state_->EndShow(false);
}

bool HouseAdverts::Back() {
    if (state_->consentShowing) return true;
    if (!state_->showing) return false;
    // May do nothing while an interstitial offers no close button yet; the key is still taken, so
    // the game below does not react to it.
    Close();
    return true;
}

void HouseAdverts::AnswerConsent(bool agreed) {
    State& s = *state_;
    if (!s.consentShowing) return;
    s.consentShowing = false;
    // Stored before the callback runs, so a status check inside the callback can already find the
    // answer.
    if (s.settings.writeConsent) s.settings.writeConsent(agreed ? kConsentAgreed : kConsentDeclined);
    if (auto dismissed = std::move(s.consentDismissed)) dismissed(std::nullopt);
}

void HouseAdverts::SetFailLoads(bool fail) { state_->failLoads = fail; }
void HouseAdverts::SetFailShow(bool fail) { state_->failShow = fail; }
// Pays a rewarded advert even if its countdown has not ended.
void HouseAdverts::FinishShowing() { state_->EndShow(true); }
void HouseAdverts::SkipShowing() { state_->EndShow(false); }
void HouseAdverts::SetConsentGiven(bool given) { state_->consentGiven = given; }

}  // namespace platform
