#include "foundation/WidgetServices.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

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
    return "NONE";
}

engine::Signal<TUTORIAL, engine::Ref<engine::SceneObject>, bool>& WidgetServices::TutorialState() {
    static engine::Signal<TUTORIAL, engine::Ref<engine::SceneObject>, bool> signal;
    return signal;
}

void WidgetServices::PlaySound(const std::string& name, float delay, float volume, bool isForce) {
    if (playSound) {
        playSound(name, delay, volume, isForce);
        return;
    }
    if (!engine::Engine::HasCurrent()) return;
    if (auto* audio = engine::Engine::Current().FindService<engine::Audio>())
        audio->PlaySound(name, volume, delay, isForce);
}

std::string WidgetServices::SpriteName(const std::string& assetName) {
    return spriteName ? spriteName(assetName) : assetName;
}

void WidgetServices::ShowAlertByKey(const std::string& key, float seconds) {
    if (showAlertByKey)
        showAlertByKey(key, seconds);
    else
        engine::Log::Info("Alert: {}", key);
}

std::string WidgetServices::GetString(const std::string& key) { return getString ? getString(key) : key; }

int64_t WidgetServices::CurrentTime() {
    if (currentTime) return currentTime();
    return engine::Engine::HasCurrent() ? engine::Engine::Current().WallTicks() : 0;
}

int64_t WidgetServices::Balance(RESOURCE_TYPE type) { return balance ? balance(type) : 0; }

bool WidgetServices::HasBattleMap() { return hasBattleMap && hasBattleMap(); }

bool WidgetServices::HasProduct(const std::string& productCode) { return hasProduct && hasProduct(productCode); }

void WidgetServices::Reset() {
    playSound = {};
    spriteName = {};
    showAlertByKey = {};
    getString = {};
    getFont = {};
    addTextObject = {};
    removeTextObject = {};
    currentTime = {};
    balance = {};
    hasBattleMap = {};
    addResourceObserver = {};
    hasProduct = {};
    addAdsObserver = {};
    removeAdsObserver = {};
    showRewardedVideo = {};
    addUserDataListener = {};
    removeUserDataListener = {};
    showUnlockFx = {};
    TutorialState().Clear();
}
