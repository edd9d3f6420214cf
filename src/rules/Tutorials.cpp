// The rules' share of the tutorials: their done marks in the save, the one-off guides, and the
// lines of a talk, read from the language tables by key.
#include <string>
#include <vector>

#include "data/EnumName.h"
#include "data/Localization.h"
#include "rules/GamePlayUtil.h"
#include "screens/TutorialPanel.h"

namespace {

constexpr int kMaxLines = 10;  // numbered keys of one talk or guide: _1 to _10

void AddIfPresent(std::vector<std::string>& lines, const std::string& key) {
    if (Localization::ContainID(key)) lines.push_back(Localization::GetString(key));
}

}  // namespace

void GamePlayUtil::FinishTut(TUTORIAL tut) {
    userData().tutData.DoneTut(tut);
    SaveLocalWithNotice();
}

void GamePlayUtil::FinishAllTut() {
    // Value 1 has two names and is finished once for each, as the list of names goes.
    for (TUTORIAL tut : {TUTORIAL::OPEN_SCENE, TUTORIAL::TEST, TUTORIAL::USE_COIN, TUTORIAL::USE_GOLD,
                         TUTORIAL::USE_EQUIP, TUTORIAL::CARD})
        FinishTut(tut);
}

bool GamePlayUtil::IsDoneTut(TUTORIAL tut) { return userData().tutData.IsDoneTut(tut); }

// Only the mark: a guide's end is saved with the next save of the player data.
void GamePlayUtil::FinishGuide(NPC_GUIDE guide) {
    userData().tutData.DoneGuide(guide);
    if (TutorialPanel::setBannerTutBlock) TutorialPanel::setBannerTutBlock(false);
}

std::vector<std::string> GamePlayUtil::GetTutDialogList(const std::string& keyPrefix) {
    std::vector<std::string> lines;
    AddIfPresent(lines, keyPrefix);
    // A gap in the numbering is skipped; the scan always runs to the end.
    for (int i = 1; i <= kMaxLines; ++i) AddIfPresent(lines, keyPrefix + "_" + std::to_string(i));
    return lines;
}

std::vector<std::string> GamePlayUtil::GetNPCGuideDialogList(NPC_GUIDE guide) {
    std::vector<std::string> lines;
    const std::string prefix = "NPC_GUIDE_" + EnumName(guide);
    for (int i = 1; i <= kMaxLines; ++i) AddIfPresent(lines, prefix + "_" + std::to_string(i));
    return lines;
}
