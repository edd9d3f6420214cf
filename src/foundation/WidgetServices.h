#pragma once
// What the widgets ask of the rest of the game: sounds, sprites by asset name, texts, alerts,
// balances, the tutorial gate and rewarded videos. Each is a replaceable function with a plain
// default, so the widgets work (and are tested) before the managers behind them are wired in; the
// game sets them once at start-up.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"
#include "engine/ui/Label.h"

#if __has_include("data/ItemTypes.h")
#include "data/ItemTypes.h"
#else
#include <boost/describe/enum.hpp>
enum class RESOURCE_TYPE { COIN = 0, GOLD = 1, GEM = 2, CRYSTAL = 3 };
BOOST_DESCRIBE_ENUM(RESOURCE_TYPE, COIN, GOLD, GEM, CRYSTAL)
#endif

#if __has_include("data/ProgressTypes.h")
#include "data/ProgressTypes.h"
#else
enum class TUTORIAL { NONE = 0, OPEN_SCENE = 1, USE_COIN = 2, USE_GOLD = 3, USE_EQUIP = 4, CARD = 5 };
#endif

#if __has_include("data/RewardConfig.h")
#include "data/RewardConfig.h"
#else
struct RewardConfig {
    int64_t coin = 0;
    int64_t gold = 0;
    int64_t crystal = 0;
    int64_t gem = 0;
};
#endif

// The looks a localised label can ask for.
enum class FONT_VARIANT { NORMAL = 0, BOLD = 1, OUT_LINE = 2, OUT_LINE_THIN = 3, GLOW = 4 };
BOOST_DESCRIBE_ENUM(FONT_VARIANT, NORMAL, BOLD, OUT_LINE, OUT_LINE_THIN, GLOW)

class LocalizationText;
class ResourceButton;
class VideoButton;

// "COIN", "GOLD", "GEM", "CRYSTAL".
std::string ResourceTypeName(RESOURCE_TYPE type);

struct WidgetServices {
    // A sound by clip name (delay in real seconds); by default through the engine's Audio service.
    static inline std::function<void(const std::string& name, float delay, float volume, bool isForce)> playSound;
    // The sprite frame name the catalogue keeps under an asset name ("GEM" + suffix).
    static inline std::function<std::string(const std::string& assetName)> spriteName;
    // The short toast by localisation key; by default only logged.
    static inline std::function<void(const std::string& key, float seconds)> showAlertByKey;
    // Text by key; a missing key shows the key itself.
    static inline std::function<std::string(const std::string& key)> getString;
    // The label style for a font variant in the current language; nothing keeps the label's own.
    static inline std::function<std::optional<engine::LabelStyle>(FONT_VARIANT)> getFont;
    // A localised label joins or leaves the list the language service refreshes. By default the
    // tables count as loaded, so joining fills it in at once.
    static inline std::function<void(engine::Ref<LocalizationText>)> addTextObject;
    static inline std::function<void(engine::Ref<LocalizationText>)> removeTextObject;
    // The game clock's current date-time in ticks of 100 ns.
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
    // Video buttons refresh after saves of the player data.
    static inline std::function<void(engine::Ref<VideoButton>)> addUserDataListener;
    static inline std::function<void(engine::Ref<VideoButton>)> removeUserDataListener;
    // The unlock burst over an unlocked icon, ending in onComplete.
    static inline std::function<void(engine::SceneObject& target, engine::SceneObject* parent,
                                     const std::string& sprite, std::function<void()> onComplete, float sizeAdjust)>
        showUnlockFx;

    // The tutorial panel tells this of each step shown or hidden, with its target.
    static engine::Signal<TUTORIAL, engine::Ref<engine::SceneObject>, bool>& TutorialState();

    // Calls through the functions above, or their defaults when unset.
    static void PlaySound(const std::string& name, float delay = 0, float volume = 1, bool isForce = false);
    static std::string SpriteName(const std::string& assetName);
    static void ShowAlertByKey(const std::string& key, float seconds);
    static std::string GetString(const std::string& key);
    static int64_t CurrentTime();
    static int64_t Balance(RESOURCE_TYPE type);
    static bool HasBattleMap();
    static bool HasProduct(const std::string& productCode);
    // Puts every function back to its default (tests).
    static void Reset();
};
