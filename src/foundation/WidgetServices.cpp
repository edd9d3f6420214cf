/*
 * Sends what the widgets ask for to a replaceable std::function when one is set, and otherwise to
 * a game manager, a log line, zero or false. The functions are static and shared by the whole
 * process, and a wrapper tests its function at each call, so a replacement takes effect at once.
 * The observer and video functions have no wrapper here; a caller must test them first, because an
 * empty std::function throws when called.
 */
#include "foundation/WidgetServices.h"

#include "data/GameUtil.h"
#include "data/GameUtilSound.h"
#include "data/Localization.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "foundation/ResourceManager.h"

std::string ResourceTypeName(RESOURCE_TYPE type) {
    switch (type) {
        case RESOURCE_TYPE::COIN:
            return "COIN";
        case RESOURCE_TYPE::GOLD:
            return "GOLD";
        case RESOURCE_TYPE::GEM:
            return "GEM";
        case RESOURCE_TYPE::CRYSTAL:
            return "CRYSTAL";
    }
    // Reached by a value outside the four above, which so still gets a printable name.
    return "NONE";
}

engine::Signal<TUTORIAL, engine::Ref<engine::SceneObject>, bool>& WidgetServices::TutorialState() {
    // Built on the first call, so a listener can subscribe whatever the order in which static
    // objects are set up.
    static engine::Signal<TUTORIAL, engine::Ref<engine::SceneObject>, bool> signal;
    return signal;
}

void WidgetServices::PlaySound(const std::string& name, float delay, float volume, bool isForce) {
    if (playSound) {
        playSound(name, delay, volume, isForce);
        return;
    }
    GameUtilSound::PlaySound(name, delay, volume, isForce);
}

void WidgetServices::SetSprite(engine::Image& image, const std::string& assetName) {
    if (auto catalogue = ResourceManager::Instance())
        if (const engine::SpriteFrame* frame = catalogue->GetSprite(assetName)) {
            image.SetSprite(*frame);
            return;
        }
    // Reached without a catalogue, and also when the catalogue has no sprite of that name.
    image.SetSprite(assetName);
}

void WidgetServices::ShowAlertByKey(const std::string& key, float seconds) {
    if (showAlertByKey)
        showAlertByKey(key, seconds);
    else
        engine::Log::Info("Alert: {}", key);
}

std::string WidgetServices::GetString(const std::string& key) {
    return getString ? getString(key) : Localization::GetString(key);
}

int64_t WidgetServices::CurrentTime() {
    if (currentTime) return currentTime();
    return GameUtil::GetCurrentTime().Ticks();
}

int64_t WidgetServices::Balance(RESOURCE_TYPE type) { return balance ? balance(type) : 0; }

bool WidgetServices::HasBattleMap() { return hasBattleMap && hasBattleMap(); }

bool WidgetServices::HasProduct(const std::string& productCode) { return hasProduct && hasProduct(productCode); }

// Each function field must be listed here, or a replacement made by one test would stay in force
// for the next.
void WidgetServices::Reset() {
    playSound = {};
    showAlertByKey = {};
    getString = {};
    currentTime = {};
    balance = {};
    hasBattleMap = {};
    addResourceObserver = {};
    hasProduct = {};
    addAdsObserver = {};
    removeAdsObserver = {};
    showRewardedVideo = {};
    TutorialState().Clear();
}
