/*
 * Works on positions in a fixed list of languages, while the saved settings hold a language index;
 * PositionOf turns the index into a position. Show reloads the position from the saved data, and
 * an arrow moves it, redraws the name and lets CheckChangeLanguage switch and save. The tap count
 * is raised by the hidden button, read by the previous arrow and cleared on closing.
 */
#include "screens/SettingOutSidePopup.h"

#include "data/ConfigHelper.h"
#include "data/DataManager.h"
#include "data/GameUtil.h"
#include "data/Localization.h"
#include "engine/core/ComponentTypes.h"
#include "rules/GamePlayUtil.h"

SettingOutSidePopup::SettingOutSidePopup()
    : languageMap{{LanguageId::English, "English"},      {LanguageId::Spanish, "Español"},
                  {LanguageId::Portuguese, "Português"}, {LanguageId::French, "Français"},
                  {LanguageId::German, "Deutsch"},       {LanguageId::Korean, "한국어"},
                  {LanguageId::Japanese, "日本語"},      {LanguageId::Chinese, "中国人"},
                  {LanguageId::Norwegian, "Norsk"},      {LanguageId::Dutch, "Nederlands"}} {}

void SettingOutSidePopup::Init() {
    BasePopup::Init();
    auto wire = [this](const engine::Ref<engine::Button>& ref, void (SettingOutSidePopup::*handler)()) {
        // A button that is not bound is skipped, and the rest still get their handlers.
        if (engine::Button* b = ref.Get()) b->onClick.Add(*this, [this, handler] { (this->*handler)(); });
    };
    wire(reviewBt, &SettingOutSidePopup::OnReviewBtClick);
    wire(languageNextBt, &SettingOutSidePopup::OnLanguageNextBtClick);
    wire(languagePreviousBt, &SettingOutSidePopup::OnLanguagePreviousBtClick);
    wire(cheatBt, &SettingOutSidePopup::OnCheatBtClick);
}

int SettingOutSidePopup::PositionOf(int languageIndex) const {
    // The result is usable as an index without a further check, because the list is filled in the
    // constructor and has ten entries. An unknown saved index therefore shows the first language,
    // and the next arrow leads from there to position 1.
    for (std::size_t i = 0; i < languageMap.size(); ++i)
        if (languageMap[i].first == languageIndex) return static_cast<int>(i);
    return 0;
}

void SettingOutSidePopup::Show() {
    BasePopup::Show();
    if (UserSettingGroup* group = userSettingGroup.Get()) group->SetData();
    displayLanguageIndex = PositionOf(GamePlayUtil::userData().settingData.languageIndex);
    ShowLanguage();
    SetVersionText();
}

void SettingOutSidePopup::SetVersionText() {
    if (engine::Label* t = verTx.Get()) t->SetText("CfgVer" + std::to_string(ConfigHelper::Config().configVer));
}

void SettingOutSidePopup::ShowLanguage() {
    engine::Label* label = languageTx.Get();
    if (!label) return;
    const auto& [index, name] = languageMap[static_cast<std::size_t>(displayLanguageIndex)];
    // Each name in a font of its own script.
    if (auto loc = Localization::Instance(); singleton::Exists(loc))
        if (auto style = loc->GetFont(FONT_VARIANT::NORMAL, index)) label->SetStyle(*style);
    label->SetText(name);
}

void SettingOutSidePopup::OnLanguageNextBtClick() {
    displayLanguageIndex = (displayLanguageIndex + 1) % static_cast<int>(languageMap.size());
    ShowLanguage();
    CheckChangeLanguage();
}

void SettingOutSidePopup::OnLanguagePreviousBtClick() {
    // The count must match exactly: after six or eight taps the arrow changes the language as
    // usual.
    if (cheatCount == kDebugTapCount && showDebugPopup) {
        showDebugPopup();
        cheatCount = 0;
        return;
    }
    const int n = static_cast<int>(languageMap.size());
    // Adding n first keeps the left side of % from going negative. From position 0 of 10 this
    // gives (0 + 10 - 1) % 10 = 9, the last language; -1 % 10 would be -1, outside the list.
    displayLanguageIndex = (displayLanguageIndex + n - 1) % n;
    ShowLanguage();
    CheckChangeLanguage();
}

void SettingOutSidePopup::CheckChangeLanguage() {
    UserSettingData& settings = GamePlayUtil::userData().settingData;
    if (displayLanguageIndex == PositionOf(settings.languageIndex)) return;
    GameUtil::ChangeLanguage(languageMap[static_cast<std::size_t>(displayLanguageIndex)].first);
    SetVersionText();
    DataManager::SaveLocalUserData(0, true);
}

void SettingOutSidePopup::OnReviewBtClick() { GameUtil::Review(); }

void SettingOutSidePopup::OnCloseBtClick() {
    BasePopup::OnCloseBtClick();
    // Taps do not carry over to the next opening.
    cheatCount = 0;
}
