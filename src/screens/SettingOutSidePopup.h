#pragma once
// The settings popup of the screens outside battle: the four switches, the language chooser, the
// review button and the configuration's version. Every change applies at once and is saved; a
// language arrow switches the whole game's language without asking. A hidden button, tapped a set
// number of times before the previous-language arrow, opens the debug popup instead.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/PopupSingleton.h"
#include "screens/UserSettingGroup.h"

class SettingOutSidePopup : public PopupSingleton<SettingOutSidePopup> {
public:
    // Taps on the hidden button that make the previous-language arrow open the debug popup.
    static constexpr int kDebugTapCount = 7;
    // The debug popup, once it exists; unbound, the arrow only ever changes the language.
    static inline std::function<void()> showDebugPopup;

    SettingOutSidePopup();

    void Init() override;
    void Show() override;
    void OnCloseBtClick() override;
    void OnReviewBtClick();
    void OnLanguageNextBtClick();
    void OnLanguagePreviousBtClick();
    void OnCheatBtClick() { ++cheatCount; }

    // The languages offered, in order: (language index, the language's own name).
    const std::vector<std::pair<int, std::string>>& LanguageMap() const { return languageMap; }
    int DisplayLanguageIndex() const { return displayLanguageIndex; }
    int CheatCount() const { return cheatCount; }

    static void Describe(engine::Fields<SettingOutSidePopup>& f) {
        f.Inherit<BasePopup>();
        f.Add("userSettingGroup", &SettingOutSidePopup::userSettingGroup);
        f.Add("reviewBt", &SettingOutSidePopup::reviewBt);
        f.Add("verTx", &SettingOutSidePopup::verTx);
        f.Add("cheatBt", &SettingOutSidePopup::cheatBt);
        f.Add("languagePreviousBt", &SettingOutSidePopup::languagePreviousBt);
        f.Add("languageNextBt", &SettingOutSidePopup::languageNextBt);
        f.Add("languageTx", &SettingOutSidePopup::languageTx);
    }

    engine::Ref<UserSettingGroup> userSettingGroup;
    engine::Ref<engine::Button> reviewBt;
    engine::Ref<engine::Label> verTx;
    engine::Ref<engine::Button> cheatBt;
    engine::Ref<engine::Button> languagePreviousBt;
    engine::Ref<engine::Button> languageNextBt;
    engine::Ref<engine::Label> languageTx;

private:
    // The position of a language index in the list; 0 when it is not there.
    int PositionOf(int languageIndex) const;
    void ShowLanguage();
    void CheckChangeLanguage();
    void SetVersionText();

    std::vector<std::pair<int, std::string>> languageMap;
    int cheatCount = 0;
    int displayLanguageIndex = 0;
};

void RegisterSettingOutSideComponents();
