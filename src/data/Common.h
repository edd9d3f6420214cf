#pragma once
// Game-wide constants: durations, the paths of the local files, analytics event names, the keys of
// the stored preferences, sorting layers and the depth-order constants. The links are build
// settings. The paths are built from the app data folder in use at the call, so a test or the
// drive tool that points the folders elsewhere is followed.
#include <cstdint>
#include <string>

struct Common {
    // Durations.
    static constexpr int64_t HALF_HOURS_MILISECOND = 1'800'000;
    static constexpr int64_t ONE_HOURS_MILISECOND = 3'600'000;
    static constexpr int64_t FOUR_HOURS_MILISECOND = 14'400'000;
    static constexpr int64_t EIGHT_HOURS_MILISECOND = 28'800'000;
    static constexpr int64_t ONE_DAY_MILISECOND = 86'400'000;
    static constexpr int64_t TWO_DAY_MILISECOND = 172'800'000;
    static constexpr int64_t THREE_DAY_MILISECOND = 259'200'000;
    static constexpr int64_t FOUR_HOURS_TICKS = 144'000'000'000;
    static constexpr int64_t EIGHT_HOURS_TICKS = 288'000'000'000;

    static constexpr float TOP_WATER_HEIGHT = 0.88f;
    static constexpr const char* SHARE_TITLE = "Tilvaro";

    // Pages opened in the browser.
    static const char* const FAN_PAGE;
    static const char* const APP_PRIVACY_PAGE;
    static const char* const APP_TOS_PAGE;
    static const char* const APP_STORE;

    // Files in the app data folder.
    static std::string LOCAL_USER_DATA_FILE_PATH();   // the player's save
    static std::string LOCAL_GAME_DATA_FILE_PATH();   // only ever deleted
    static std::string LOCAL_CONFIG_FILE_PATH();      // an old cache name, unused
    static std::string LOCAL_CONFIG_FILE_PATH_NEW();  // the configuration cache
    static std::string LOCAL_CONFIG_FOLDER();
    static std::string LOCAL_USER_DATA_JSON();

    // Sorting layers.
    static constexpr const char* L_UI = "UI";
    static constexpr const char* SL_Y_SORTING_ORDER = "YSortingLayer";  // battle units
    static constexpr const char* SL_FRONT_GROUND = "FrontGround";       // drones
    static constexpr const char* SL_SCREEN = "Screen";
    static constexpr const char* SL_POPUP = "Popup";
    static constexpr const char* SL_PANEL = "Panel";
    static constexpr const char* SL_TUT = "Tut";
    // Depth order: a sorting order per 0.1 of height, with height 50 at order 0.
    static constexpr float yOrderStep = 0.1f;
    static constexpr float yOrderMaxY = 50.f;

    // Analytics events.
    static constexpr const char* LOG_IAP = "IAPSuccess";
    static constexpr const char* LOG_TIMER = "PlayTime";
    static constexpr const char* LOG_RV_WATCH = "WatchVideoDone";
    static constexpr const char* DOWNLOAD_CDN_DONE = "DownLoadConfig_Done";
    static constexpr const char* LOG_PASS_WAVE = "PassWave";
    static constexpr const char* LOG_UNLOCK_WORLD = "UnlockWorld";
    static constexpr const char* LOG_CHECK_CONFIG = "ConfigVer";
    static constexpr const char* LOG_EXCEPTION = "Exception";
    static constexpr const char* LOG_SESSION_LARGER = "session_start_>";
    static constexpr const char* LOG_SESSION_EQUAL = "session_start_";
    static constexpr const char* LOG_COMPLETE_TUT = "complete_tutorial_10mins";
    static constexpr const char* LOG_ADS_PAID_IMPRESSION = "paid_ad_impression";
    static constexpr const char* LOG_ADS_DAILY_IMPRESSION = "Daily_Ads_Revenue";
    static constexpr const char* LOG_PHASE = "Phase";
    static constexpr const char* LOG_CLICK_SHARE = "Click_Share";
    static constexpr const char* LOG_CLICK_GAME_OVER_REVIEW = "Click_GameOver_Review";

    // Stored-preference keys. The e-mail login's password lives in the credential store under
    // PLAYER_PREFER_PASSWORD, never among the plain preferences.
    static constexpr const char* PLAYER_PREFER_EMAIL = "Email";
    static constexpr const char* PLAYER_PREFER_PASSWORD = "PassWord";
    static constexpr const char* PLAYER_PREFER_BACKEND_ID = "BackendID";
    static constexpr const char* PLAYER_PREFER_BACKEND_DEVICE_ID = "DeviceID";
    static constexpr const char* PLAYER_PREFER_DEBUG = "DebugPlayer";
    static constexpr const char* PLAYER_PREFER_TEST_CONFIG = "TestCfg";
    static constexpr const char* PLAYER_PREFER_TEST_ADS = "TesAds";
    static constexpr const char* PLAYER_PREFER_UNLOCK_FEATURES = "UnlockFeatures";
    static constexpr const char* PLAYER_PREFER_OFFLINE = "offlinemode";

    // The cipher's key and IV texts; their ASCII bytes are used as they stand.
    static const char* const CIPHER_KEY;
    static const char* const CIPHER_IV;
};
