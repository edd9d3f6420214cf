#pragma once
// What the widgets ask of the rest of the game: sounds, sprites by asset name, texts, alerts,
// balances, the tutorial gate and rewarded videos. Each is a replaceable function; unset, it falls
// back to the game's own manager where one exists (sounds, sprites, texts, the clock) or to a plain
// default, so the widgets work, and are tested, before the rules and adverts are wired in.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"

#include "data/ItemTypes.h"
#include "data/ProgressTypes.h"
#include "data/RewardConfig.h"

namespace engine {
class Image;
}
class ResourceButton;
class VideoButton;

// "COIN", "GOLD", "GEM", "CRYSTAL".
std::string ResourceTypeName(RESOURCE_TYPE type);

struct WidgetServices {
    // A sound by clip name (delay in real seconds); by default the game's sound entry.
    static inline std::function<void(const std::string& name, float delay, float volume, bool isForce)> playSound;
    // The short toast by localisation key; by default only logged.
    static inline std::function<void(const std::string& key, float seconds)> showAlertByKey;
    // Text by key; a missing key shows the key itself. By default the language tables.
    static inline std::function<std::string(const std::string& key)> getString;
    // The game clock's current date-time in ticks of 100 ns; by default the server-corrected clock.
    static inline std::function<int64_t()> currentTime;
    // The player's lasting balances and the battle's coins.
    static inline std::function<int64_t(RESOURCE_TYPE)> balance;
    // Whether a battle map exists (the battle-coin notices come from it).
    static inline std::function<bool()> hasBattleMap;
    // A price button asks to hear balance changes; the default reports GOLD then GEM at once, or,
    // for COIN in a battle, the battle's amount.
    static inline std::function<void(engine::Ref<ResourceButton>)> addResourceObserver;
    // The player's record of lasting products ("REMOVE_ADS").
    static inline std::function<bool(const std::string& productCode)> hasProduct;
    // Adverts: a video button joins or leaves the readiness observers (joining reports at once);
    // showRewardedVideo plays one and calls onComplete when it was watched to the end.
    static inline std::function<void(engine::Ref<VideoButton>)> addAdsObserver;
    static inline std::function<void(engine::Ref<VideoButton>)> removeAdsObserver;
    static inline std::function<void(std::function<void()> onComplete)> showRewardedVideo;

    // The tutorial panel tells this of each step shown or hidden, with its target.
    static engine::Signal<TUTORIAL, engine::Ref<engine::SceneObject>, bool>& TutorialState();

    // Calls through the functions above, or their defaults when unset.
    static void PlaySound(const std::string& name, float delay = 0, float volume = 1, bool isForce = false);
    // Shows the catalogue's sprite of that asset name; without a catalogue, the frame of that name.
    static void SetSprite(engine::Image& image, const std::string& assetName);
    static void ShowAlertByKey(const std::string& key, float seconds);
    static std::string GetString(const std::string& key);
    static int64_t CurrentTime();
    static int64_t Balance(RESOURCE_TYPE type);
    static bool HasBattleMap();
    static bool HasProduct(const std::string& productCode);
    // Puts every function back to its default (tests).
    static void Reset();
};
