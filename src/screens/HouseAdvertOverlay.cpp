/*
 * Polls the advert client in `source` once a frame and mirrors its state onto three groups:
 * full-screen advert, banner and consent form. OnCreate connects the buttons and hides the groups;
 * OnLateUpdate then does the rest. Serial numbers tell a new advert from the one already on
 * screen, so pictures and titles are filled once per advert while the countdown and close button
 * keep following the client. A tap only informs the client; the matching group goes away when a
 * later poll reports the change.
 */
#include "screens/HouseAdvertOverlay.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/WidgetServices.h"
#include "platform/HouseAdverts.h"

using platform::AdvertKind;

namespace {
// OnLateUpdate asks for the same state frame after frame, so the object is only touched when its
// state really differs. An unset reference is ignored.
void SetActive(const engine::Ref<engine::SceneObject>& o, bool active) {
    if (engine::SceneObject* object = o.Get(); object && object->ActiveSelf() != active) object->SetActive(active);
}
void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.Get()) l->SetText(text);
}
// Replaces the first occurrence only; a text without the placeholder comes back unchanged.
std::string Replace(std::string text, const std::string& what, const std::string& with) {
    if (auto at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}
}  // namespace

// Must not be empty: OnLateUpdate takes a remainder by the list's size.
const std::vector<HouseAdvertOverlay::Creative>& HouseAdvertOverlay::FullScreenCreatives() {
    static const std::vector<Creative> list = {
        {"adverts/garage", "HOUSE_AD_GARAGE_TITLE", "HOUSE_AD_GARAGE_BODY"},
        {"adverts/cards", "HOUSE_AD_CARDS_TITLE", "HOUSE_AD_CARDS_BODY"},
        {"adverts/daily", "HOUSE_AD_DAILY_TITLE", "HOUSE_AD_DAILY_BODY"},
    };
    return list;
}

const std::vector<HouseAdvertOverlay::Creative>& HouseAdvertOverlay::BannerCreatives() {
    static const std::vector<Creative> list = {
        {"adverts/banner_upgrade", "HOUSE_BANNER_UPGRADE_TITLE", "HOUSE_BANNER_UPGRADE_BODY"},
        {"adverts/banner_roll", "HOUSE_BANNER_ROLL_TITLE", "HOUSE_BANNER_ROLL_BODY"},
    };
    return list;
}

void HouseAdvertOverlay::Describe(engine::Fields<HouseAdvertOverlay>& f) {
    f.Add("fullScreen", &HouseAdvertOverlay::fullScreen);
    f.Add("banner", &HouseAdvertOverlay::banner);
    f.Add("consent", &HouseAdvertOverlay::consent);
    f.Add("picture", &HouseAdvertOverlay::picture);
    f.Add("bannerPicture", &HouseAdvertOverlay::bannerPicture);
    f.Add("titleTx", &HouseAdvertOverlay::titleTx);
    f.Add("bodyTx", &HouseAdvertOverlay::bodyTx);
    f.Add("countTx", &HouseAdvertOverlay::countTx);
    f.Add("testTx", &HouseAdvertOverlay::testTx);
    f.Add("bannerTitleTx", &HouseAdvertOverlay::bannerTitleTx);
    f.Add("bannerBodyTx", &HouseAdvertOverlay::bannerBodyTx);
    f.Add("bannerTestTx", &HouseAdvertOverlay::bannerTestTx);
    f.Add("closeBt", &HouseAdvertOverlay::closeBt);
    f.Add("closeGroup", &HouseAdvertOverlay::closeGroup);
    f.Add("agreeBt", &HouseAdvertOverlay::agreeBt);
    f.Add("declineBt", &HouseAdvertOverlay::declineBt);
}

void HouseAdvertOverlay::OnCreate() {
    // The handlers read the static `source` at the moment of the tap, so the client may be set
    // after this component is created. With none set, a tap does nothing.
    if (auto* bt = closeBt.Get())
        bt->onClick.Add(*this, [] {
            if (source) source->Close();
        });
    if (auto* bt = agreeBt.Get())
        bt->onClick.Add(*this, [] {
            if (source) source->AnswerConsent(true);
        });
    if (auto* bt = declineBt.Get())
        bt->onClick.Add(*this, [] {
            if (source) source->AnswerConsent(false);
        });
    SetActive(fullScreen, false);
    SetActive(banner, false);
    SetActive(consent, false);
}

void HouseAdvertOverlay::Fill(const Creative& creative, engine::Image* image, engine::Label* title,
                              engine::Label* body) {
    if (image) WidgetServices::SetSprite(*image, creative.sprite);
    if (title) title->SetText(WidgetServices::GetString(creative.titleKey));
    if (body) body->SetText(WidgetServices::GetString(creative.bodyKey));
}

void HouseAdvertOverlay::OnLateUpdate() {
    // The serials and counters survive this path, so the rotation of pictures goes on where it was
    // once a client is set again.
    if (!source) {
        SetActive(fullScreen, false);
        SetActive(banner, false);
        SetActive(consent, false);
        return;
    }
    const auto showing = source->Showing();
    platform::HouseAdverts::BannerFace bannerFace;
    bool hasBanner = false;
    if (auto face = source->Banner()) {
        bannerFace = *face;
        hasBanner = true;
    }
    const bool asking = source->ConsentFormShowing();

    SetActive(fullScreen, showing.has_value());
    if (showing) {
        // Both serials start at -1, so an advert with any other serial counts as new.
        if (showing->serial != shownSerial_) {
            shownSerial_ = showing->serial;
            const auto& list = FullScreenCreatives();
            // The counter goes up after use: with three creatives, counts 0, 1, 2, 3 pick entries
            // 0, 1, 2, 0. Rewarded and interstitial adverts share this one rotation.
            Fill(list[shownCount_++ % list.size()], picture.Get(), titleTx.Get(), bodyTx.Get());
            SetText(testTx, showing->test ? WidgetServices::GetString("HOUSE_AD_TEST") : std::string());
            // Forgetting the last text makes the count line be written afresh for the new advert.
            lastCount_.clear();
        }
        std::string count;
        // Seconds are rounded up, so 4.2 left reads 5 and 0.3 still reads 1; the countdown does
        // not show 0 while time remains.
        if (showing->kind == AdvertKind::Rewarded)
            count = showing->rewardEarned ? WidgetServices::GetString("HOUSE_AD_REWARD_EARNED")
                                          : Replace(WidgetServices::GetString("HOUSE_AD_REWARD_IN"), "{0}",
                                                    std::to_string(static_cast<int>(std::ceil(showing->secondsLeft))));
        else
            count = WidgetServices::GetString("HOUSE_AD_ADVERT");
        // The rounded text changes about once a second, so most frames leave the label alone.
        if (count != lastCount_) {
            lastCount_ = count;
            SetText(countTx, count);
        }
        // Kept outside the serial check because canClose can change while the same advert is
        // showing.
        SetActive(closeGroup, showing->canClose);
    }

    SetActive(banner, hasBanner);
    // The banner has its own serial and counter, so it rotates independently of the full-screen
    // adverts. A banner that is hidden and returns with the same serial keeps its picture.
    if (hasBanner && bannerFace.serial != bannerSerial_) {
        bannerSerial_ = bannerFace.serial;
        const auto& list = BannerCreatives();
        Fill(list[bannerCount_++ % list.size()], bannerPicture.Get(), bannerTitleTx.Get(), bannerBodyTx.Get());
        SetText(bannerTestTx, bannerFace.test ? WidgetServices::GetString("HOUSE_AD_TEST") : std::string());
    }

    SetActive(consent, asking);
}
