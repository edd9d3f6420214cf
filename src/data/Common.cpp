/*
 * Binds the link and cipher constants to the build settings and builds the path of each local file
 * by appending its name to the app data folder in use at the call.
 */
#include "data/Common.h"

#include "BuildSettings.h"
#include "platform/Folders.h"

const char* const Common::FAN_PAGE = TILVARO_LINK_FAN_PAGE;
const char* const Common::APP_PRIVACY_PAGE = TILVARO_LINK_PRIVACY;
const char* const Common::APP_TOS_PAGE = TILVARO_LINK_TOS;
const char* const Common::APP_STORE = TILVARO_LINK_STORE;
const char* const Common::CIPHER_KEY = TILVARO_CIPHER_KEY;
const char* const Common::CIPHER_IV = TILVARO_CIPHER_IV;

namespace {
// Plain text concatenation, so each name must bring its own leading slash; "/" alone gives the
// folder with a trailing slash.
std::string InAppData(const char* name) { return platform::Folders::Current().AppData().string() + name; }
}  // namespace

std::string Common::LOCAL_USER_DATA_FILE_PATH() { return InAppData("/userData.dat"); }
std::string Common::LOCAL_GAME_DATA_FILE_PATH() { return InAppData("/gameData.dat"); }
std::string Common::LOCAL_CONFIG_FILE_PATH() { return InAppData("/config.dat"); }
std::string Common::LOCAL_CONFIG_FILE_PATH_NEW() { return InAppData("/configNew.dat"); }
std::string Common::LOCAL_CONFIG_FOLDER() { return InAppData("/"); }
std::string Common::LOCAL_USER_DATA_JSON() { return InAppData("/userDataJson.txt"); }
