#pragma once
// The player's card: name and face, the lasting products owned, two lists of statistics and the
// account id with a copy button. From here the player renames the profile, moves this device to
// an e-mail account or adds an e-mail login to the current one.
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/PopupSingleton.h"
#include "foundation/SimpleList.h"

struct AvatarData;

// The face drawn for a player. Every player wears the faces the template gives it.
class PlayerAvatar : public engine::Component {
public:
    void SetAvatar(const AvatarData& avatar) { (void)avatar; }

    static void Describe(engine::Fields<PlayerAvatar>& f) {
        f.Add("skinImg", &PlayerAvatar::skinImg);
        f.Add("hairImg", &PlayerAvatar::hairImg);
        f.Add("accessoryImg", &PlayerAvatar::accessoryImg);
    }

    engine::Ref<engine::Image> skinImg, hairImg, accessoryImg;
};

struct GameStatisticItemData {
    std::string key;   // the row's localisation key
    std::string info;  // the value as shown
};

// One statistic: its localised name and its value.
class GameStatisticItem : public SimpleListItem {
public:
    void SetData(const std::any& data) override;

    static void Describe(engine::Fields<GameStatisticItem>& f) {
        f.Add("keyTx", &GameStatisticItem::keyTx);
        f.Add("infoTx", &GameStatisticItem::infoTx);
    }

    engine::Ref<engine::Label> keyTx, infoTx;
};

// One slot of the owned products: the product's picture, or an empty slot.
class ProductOwnedItem : public SimpleListItem {
public:
    void SetData(const std::any& data) override;

    static void Describe(engine::Fields<ProductOwnedItem>& f) { f.Add("image", &ProductOwnedItem::image); }

    engine::Ref<engine::Image> image;
};

class ProfilePopup : public PopupSingleton<ProfilePopup> {
public:
    ProfilePopup();

    void Init() override;
    void SetData() override;
    // The value text of one statistic key; "" for a key that is not a statistic.
    std::string GetInfoByKey(const std::string& key) const;
    // Register or log-in look, after the account's e-mail; the backend calls it on new account data.
    void UpdateLoginGroup();
    void OnIdCopyBtClick();

    static void Describe(engine::Fields<ProfilePopup>& f) {
        f.Inherit<BasePopup>();
        f.Add("playerAvatar", &ProfilePopup::playerAvatar);
        f.Add("displayName", &ProfilePopup::displayName);
        f.Add("ownedList", &ProfilePopup::ownedList);
        f.Add("editProfile", &ProfilePopup::editProfile);
        f.Add("emailLoginBt", &ProfilePopup::emailLoginBt);
        f.Add("emailRegisterBt", &ProfilePopup::emailRegisterBt);
        f.Add("emailLoginTx", &ProfilePopup::emailLoginTx);
        f.Add("playerInfoList", &ProfilePopup::playerInfoList);
        f.Add("gameInfoList", &ProfilePopup::gameInfoList);
        f.Add("backendID", &ProfilePopup::backendID);
        f.Add("backendIDCopyBt", &ProfilePopup::backendIDCopyBt);
        f.Add("loginGameServicesBt", &ProfilePopup::loginGameServicesBt);
        f.Add("loginSocialBt", &ProfilePopup::loginSocialBt);
    }

    engine::Ref<PlayerAvatar> playerAvatar;
    engine::Ref<engine::Label> displayName;
    engine::Ref<SimpleList> ownedList;
    engine::Ref<engine::Button> editProfile;
    engine::Ref<engine::Button> emailLoginBt, emailRegisterBt;
    engine::Ref<engine::Label> emailLoginTx;
    engine::Ref<SimpleList> playerInfoList, gameInfoList;
    engine::Ref<engine::Label> backendID;
    engine::Ref<engine::Button> backendIDCopyBt;
    // Sign-ins this platform does not offer; the template keeps them hidden.
    engine::Ref<engine::Button> loginGameServicesBt, loginSocialBt;
    std::vector<std::string> listPlayerInfoKey, listGameInfoKey;
};

// The e-mail of the account the game is signed in to; none offline, before the account
// information arrives, or when the account has no e-mail login.
std::optional<std::string> AccountEmail();
