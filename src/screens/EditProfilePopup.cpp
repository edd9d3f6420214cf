/*
 * Sends the typed name to the backend and applies it locally only once it is accepted. The
 * waiting_ flag spans that gap: TryToSaveProfile sets it, OnAccepted and OnRefused clear it, and
 * UpdateConfirmBt keeps the button off meanwhile. The price SetData shows and the one ChargeGem
 * spends are both worked out from editProfileCount and changeProfilePrice, so change the two
 * together.
 */
#include "screens/EditProfilePopup.h"

#include "data/ConfigHelper.h"
#include "data/DataManager.h"
#include "rules/GamePlayUtil.h"
#include "screens/ViewLookup.h"
#include "services/BackendManager.h"

namespace {
constexpr int kNameNotAvailable = 1058;
constexpr int kProfaneDisplayName = 1234;
}  // namespace

void EditProfilePopup::Init() {
    BasePopup::Init();
    if (auto* field = displayNameTx.Get())
        field->onValueChanged.AddListener([this](const std::string& text) { OnDisplayNameChange(text); },
                                          engine::Ref<engine::Component>(this));
    // The template prices it in gems. Its icon is looked up again now that the sprites are
    // loaded: the popup is built before they are.
    if (auto* bt = confirmBt.Get()) {
        bt->onBtClick.Add(*this, [this] { TryToSaveProfile(); });
        if (auto* icon = bt->resourceIcon.Get()) WidgetServices::SetSprite(*icon, ResourceTypeName(RESOURCE_TYPE::GEM));
    }
}

void EditProfilePopup::SetData() {
    if (auto* field = displayNameTx.Get()) field->SetText(GamePlayUtil::GetDisplayName());
    if (auto* bt = confirmBt.Get()) {
        const bool first = GamePlayUtil::userData().gameStatistic.editProfileCount == 0;
        bt->SetPice(first ? 0 : ConfigHelper::Config().commonCfg.changeProfilePrice);
    }
    UpdateConfirmBt();
}

void EditProfilePopup::OnDisplayNameChange(const std::string& text) {
    tempDisplayName = text;
    UpdateConfirmBt();
}

void EditProfilePopup::UpdateConfirmBt() {
    // An unchanged name keeps the button off, so the player is not charged for confirming the name
    // they already have.
    if (auto* bt = confirmBt.Get())
        bt->SetEnable(!waiting_ && tempDisplayName != GamePlayUtil::userData().profile.displayName);
}

void EditProfilePopup::TryToSaveProfile() {
    if (tempDisplayName == kDebugDisplayName) {
        if (openDebugPopup) openDebugPopup();
        return;
    }
    if (waiting_) return;
    auto backend = BackendManager::Instance();
    if (!backend) return;
    // Set only once a backend is known to exist; any earlier, the return above would leave the
    // button off with no answer coming to free it.
    waiting_ = true;
    UpdateConfirmBt();
    // The field can change before the answer arrives, so the callback applies this copy, the name
    // that was actually sent.
    const std::string name = tempDisplayName;
    engine::Ref<EditProfilePopup> self(this);
    backend->UpdateDisplayName(
        name,
        [self, name] {
            if (EditProfilePopup* popup = self.Get()) popup->OnAccepted(name);
        },
        [self](int code) {
            if (EditProfilePopup* popup = self.Get()) popup->OnRefused(code);
        });
}

void EditProfilePopup::OnAccepted(const std::string& name) {
    waiting_ = false;
    // The name and the charge are both written before the two syncs, so that these run on the
    // finished state.
    GamePlayUtil::userData().profile.displayName = name;
    ChargeGem();
    GamePlayUtil::SyncUserPublicData();
    DataManager::SyncLocalCloudData(true);
    Hide();
}

void EditProfilePopup::OnRefused(int code) {
    // Must be cleared before UpdateConfirmBt, which reads it; the player can then try again.
    waiting_ = false;
    UpdateConfirmBt();
    if (code == kNameNotAvailable)
        screens::Alert("EDIT_PROFILE_NAME_NOT_AVAILABLE");
    else if (code == kProfaneDisplayName)
        screens::Alert("EDIT_PROFILE_NAME_NOT_ACCEPT");
    else
        screens::Alert("EDIT_PROFILE_NAME_ERROR");
}

void EditProfilePopup::ChargeGem() {
    GameStatistic& statistic = GamePlayUtil::userData().gameStatistic;
    // Tested before the increment: a count of 0 spends nothing and becomes 1, and the next change
    // spends the price and makes it 2. Counting first would charge for the free change.
    if (statistic.editProfileCount > 0)
        GamePlayUtil::SpendResource(RESOURCE_TYPE::GEM, ConfigHelper::Config().commonCfg.changeProfilePrice);
    ++statistic.editProfileCount;
}
