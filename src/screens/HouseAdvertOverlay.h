#pragma once
// Draws the game's own adverts over everything: the full-screen rewarded advert with its
// countdown, the interstitial, the banner along the bottom of the safe area, and the consent form.
// The advertising client decides what shows and for how long; this view only follows it each
// frame and hands its buttons' taps back.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Label;
class SceneObject;
}  // namespace engine
namespace platform {
class HouseAdverts;
}

class HouseAdvertOverlay : public engine::Component {
public:
    // The client it draws; set by the app, which owns it. Without one the overlay stays hidden.
    static inline platform::HouseAdverts* source = nullptr;

    // One of our adverts: its picture and the keys of its two lines.
    struct Creative {
        std::string sprite, titleKey, bodyKey;
    };
    static const std::vector<Creative>& FullScreenCreatives();
    static const std::vector<Creative>& BannerCreatives();

    engine::Ref<engine::SceneObject> fullScreen, banner, consent;
    engine::Ref<engine::Image> picture, bannerPicture;
    engine::Ref<engine::Label> titleTx, bodyTx, countTx, testTx, bannerTitleTx, bannerBodyTx, bannerTestTx;
    engine::Ref<engine::Button> closeBt, agreeBt, declineBt;
    engine::Ref<engine::SceneObject> closeGroup;

    void OnCreate() override;
    void OnLateUpdate() override;

    static void Describe(engine::Fields<HouseAdvertOverlay>& f);

private:
    void Fill(const Creative& creative, engine::Image* image, engine::Label* title, engine::Label* body);
    // Each new advert shows the next of our pictures, in turn.
    int shownSerial_ = -1;
    int bannerSerial_ = -1;
    size_t shownCount_ = 0;
    size_t bannerCount_ = 0;
    std::string lastCount_;
};
