/*
 * Fills the profile screen from the user data and the backend account. Two ordered key lists
 * define the statistics rows, and GetInfoByKey turns each key into its value while the row item
 * translates the same key into its caption. SetData refreshes everything, ending with the login
 * buttons, whose look depends on whether the account has an email. The buttons wired in Init open
 * the login, registration and edit popups or copy the account id.
 */
#include "screens/ProfilePopup.h"

#include "data/GameUtil.h"
#include "data/Localization.h"
#include "data/ProductCodeName.h"
#include "foundation/ResourceManager.h"
#include "platform/Clipboard.h"
#include "rules/GamePlayUtil.h"
#include "screens/BackendLoginPopup.h"
#include "screens/BackendRegisterPopup.h"
#include "screens/EditProfilePopup.h"
#include "screens/ViewLookup.h"
#include "services/BackendManager.h"

std::optional<std::string> AccountEmail() {
    auto backend = BackendManager::Instance();
    if (!backend) return std::nullopt;
    auto email = backend->GetPlayerEmail();
    // An empty address is treated like a missing one, so callers need only test whether there is a
    // value.
    if (email && email->empty()) return std::nullopt;
    return email;
}

void GameStatisticItem::SetData(const std::any& data) {
    const auto* row = std::any_cast<GameStatisticItemData>(&data);
    // Data of another type is ignored and the row keeps its old texts.
    if (!row) return;
    if (auto* label = keyTx.Get()) label->SetText(Localization::GetString(row->key));
    if (auto* label = infoTx.Get()) label->SetText(row->info);
}

void ProductOwnedItem::SetData(const std::any& data) {
    const auto* row = std::any_cast<ProductOwnedItemData>(&data);
    engine::Image* picture = image.Get();
    if (!row || !picture) return;
    // The picture is switched both ways, so an item that is given new data shows or hides
    // correctly whatever it held before.
    picture->Owner().SetActive(row->isOwned);
    if (!row->isOwned) return;
    auto resources = ResourceManager::Instance();
    // The product's code name doubles as its sprite name. If no sprite is found, the picture keeps
    // the one it has.
    if (const engine::SpriteFrame* sprite = resources ? resources->GetSprite(row->productCodeName) : nullptr)
        picture->SetSprite(*sprite);
}

// The order here is the order of the rows. Each key must match GetInfoByKey and the localization
// table letter for letter, including odd spellings such as "GIFR", so a key has to be changed in
// all those places together.
ProfilePopup::ProfilePopup()
    : listPlayerInfoKey{"PROFILE_GAME_START_DAY", "PROFILE_CURRENT_BEST_LEVEL", "PROFILE_GOLD_MULTI",
                        "PROFILE_REMOVE_ADS"},
      listGameInfoKey{"PROFILE_BATTLE_TIME",    "PROFILE_BEST_BATTLE_GOLD", "PROFILE_COIN_EARNED",
                      "PROFILE_GOLD_EARNED",    "PROFILE_GEM_EARNED",       "PROFILE_ENEMIES_KILLED",
                      "PROFILE_BOSSED_KILLED",  "PROFILE_UPGRADE_TIMES",    "PROFILE_DAILY_GIFR_TIMES",
                      "PROFILE_CARDS_COLLECTED"} {}

void ProfilePopup::Init() {
    BasePopup::Init();
    // Skips buttons that are not set, so a layout may leave some of them out.
    auto wire = [this](const engine::Ref<engine::Button>& ref, std::function<void()> action) {
        if (engine::Button* bt = ref.Get()) bt->onClick.Add(*this, std::move(action));
    };
    wire(editProfile, [] {
        if (auto popup = EditProfilePopup::Instance()) popup->Show();
    });
    wire(emailLoginBt, [] {
        if (auto popup = BackendLoginPopup::Instance()) popup->Show();
    });
    wire(emailRegisterBt, [] {
        if (auto popup = BackendRegisterPopup::Instance()) popup->Show();
    });
    wire(backendIDCopyBt, [this] { OnIdCopyBtClick(); });
}

std::string ProfilePopup::GetInfoByKey(const std::string& key) const {
    const UserData& data = GamePlayUtil::userData();
    const GameStatistic& s = data.gameStatistic;
    if (key == "PROFILE_GAME_START_DAY") return GameUtil::GetDateStringFromTick(s.startPlayTime);
    if (key == "PROFILE_CURRENT_BEST_LEVEL") return std::to_string(data.progressData.bestLevel);
    if (key == "PROFILE_GOLD_MULTI") return std::to_string(GamePlayUtil::goldMulti);
    if (key == "PROFILE_REMOVE_ADS")
        return Localization::GetString(data.IsHaveProduct(ProductCodeName::REMOVE_ADS) ? "PROFILE_YES" : "PROFILE_NO");
    // Despite the key's name, this is the number of battles and not a duration.
    if (key == "PROFILE_BATTLE_TIME") return std::to_string(s.battleCount);
    if (key == "PROFILE_BEST_BATTLE_GOLD") return std::to_string(data.progressData.bestBattleGold);
    if (key == "PROFILE_COIN_EARNED") return std::to_string(s.earnCoin);
    if (key == "PROFILE_GOLD_EARNED") return std::to_string(s.earnGold);
    if (key == "PROFILE_GEM_EARNED") return std::to_string(s.earnGem);
    if (key == "PROFILE_ENEMIES_KILLED") return std::to_string(s.enemyKill);
    if (key == "PROFILE_BOSSED_KILLED") return std::to_string(s.bossKill);
    if (key == "PROFILE_UPGRADE_TIMES") return std::to_string(s.upgradeTimes);
    if (key == "PROFILE_DAILY_GIFR_TIMES") return std::to_string(s.dgClaimTimes);
    if (key == "PROFILE_CARDS_COLLECTED") return std::to_string(s.cardCollect);
    // An unknown key gives an empty value; its row still appears, with a caption and no figure.
    return {};
}

void ProfilePopup::SetData() {
    if (auto* label = displayName.Get()) label->SetText(GamePlayUtil::GetDisplayName());
    if (auto* list = ownedList.Get()) list->SetData(GamePlayUtil::GetListOwnedProduct());
    // Pairs each key with its current value. The values are copied as text, so the lists show
    // later changes only after another SetData.
    auto rows = [this](const std::vector<std::string>& keys) {
        std::vector<GameStatisticItemData> out;
        out.reserve(keys.size());
        for (const std::string& key : keys) out.push_back({key, GetInfoByKey(key)});
        return out;
    };
    if (auto* list = playerInfoList.Get()) list->SetData(rows(listPlayerInfoKey));
    if (auto* list = gameInfoList.Get()) list->SetData(rows(listGameInfoKey));
    std::string id;
    // Either the manager or its account info may be absent; the id then stays empty and the label
    // reads "na".
    if (auto backend = BackendManager::Instance(); backend && backend->AccountInfo())
        id = backend->AccountInfo()->accountId;
    if (auto* label = backendID.Get()) label->SetText(id.empty() ? "na" : id);
    UpdateLoginGroup();
}

void ProfilePopup::UpdateLoginGroup() {
    // With an email, the register button goes and the login caption changes to the logged-in text.
    // The login button itself stays visible in both cases.
    const bool hasEmail = AccountEmail().has_value();
    if (auto* bt = emailRegisterBt.Get()) bt->Owner().SetActive(!hasEmail);
    if (auto* label = emailLoginTx.Get())
        label->SetText(Localization::GetString(hasEmail ? "PROFILE_LOGGED" : "PROFILE_LOGIN"));
    if (auto* bt = emailLoginBt.Get()) bt->Owner().SetActive(true);
}

void ProfilePopup::OnIdCopyBtClick() {
    const auto* label = backendID.Get();
    // Copies what the label shows, so with no account the clipboard receives "na", and the alert
    // appears all the same.
    platform::Clipboard::SetText(label ? label->Text() : std::string("na"));
    screens::Alert("ALERT_COPY_CLIPBOARD");
}
