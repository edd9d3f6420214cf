#pragma once
// Fixed gameplay constants: object tags, grid names, the locked gadget slot marker and the sizes of
// the progress structure. Nothing here changes while the game runs; tags compare exactly.
struct RkCommon {
    static constexpr const char* TAG_ENEMY = "Enemy";
    static constexpr const char* KEY_EQUIPMENT_TYPE = "equipmentType";
    static constexpr const char* TAG_VEHICLE = "vehicle";
    static constexpr const char* TAG_BUMPER = "bumper";
    static constexpr const char* TAG_WEAPON = "weapon";
    static constexpr const char* TAG_GADGET = "gadget";
    static constexpr const char* TAG_INDEX = "index";
    static constexpr const char* GRID_POS_TAG_KEY = "gridPos";
    static constexpr const char* TAG_FRONT = "front";
    static constexpr const char* TAG_BACK = "back";
    static constexpr const char* TAG_SUB = "sub";
    static constexpr const char* TAG_MAIN = "main";
    static constexpr const char* BUILD_IN_WEAPON_CODE_NAME = "W_buildInWeapon";
    static constexpr int LEVEL_PER_STAGE = 5;
    static constexpr int STAGE_PER_MAP = 5;
    static constexpr int GADGET_SLOT = 4;
    static constexpr const char* GADGET_LOCK_CODE = "lock";
    static constexpr int DG_DAY = 15;  // days in the daily-gift cycle
    static constexpr const char* LOG_PASS_LEVEL = "PassLevel";
    static constexpr const char* LOG_OPEN_DEBUG = "OpenDebug";
    static constexpr int COMMON_ADS_GOLD_MULTI = 2;  // an idle claim doubled by a video
};
