#pragma once
// The two boards, zombie kills and power: the top ten players and, below them, the player's own
// row with the real position. Choosing a board sends the player's current value and asks for the
// board at once; the busy cover waits for the own row and gives up with an alert if none comes.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "data/UserData.h"
#include "engine/ui/Label.h"
#include "foundation/PopupSingleton.h"
#include "foundation/SimpleList.h"
#include "foundation/TabGroup.h"
#include "screens/ProfilePopup.h"

// One row of a board: rank, name and the board's value.
class LeaderBoardItem : public SimpleListItem {
public:
    // Rank colours of the first three places, then of every other.
    static std::string RankColor(int pos);
    static std::string RankText(int pos);

    void SetData(const std::any& data) override;
    void UpdateDisplayName(const std::string& name);

    static void Describe(engine::Fields<LeaderBoardItem>& f) {
        f.Add("rankNumberTx", &LeaderBoardItem::rankNumberTx);
        f.Add("displayNameTx", &LeaderBoardItem::displayNameTx);
        f.Add("achieveTx", &LeaderBoardItem::achieveTx);
        f.Add("playerAvatar", &LeaderBoardItem::playerAvatar);
    }

    engine::Ref<engine::Label> rankNumberTx, displayNameTx, achieveTx;
    engine::Ref<PlayerAvatar> playerAvatar;
    LeaderBoardItemData data;
};

// One board of the popup.
class LeaderBoardUI : public engine::Component {
public:
    using Action = std::function<void()>;
    // Real seconds the cover waits for the own row before it gives up.
    static constexpr float kAnswerTimeout = 10;

    void SetData(Action onCompelte, Action noUpdateActive);
    void OnGetLeaderBoardSucess(std::vector<LeaderBoardItemData> rows, int version);
    void OnGetLeaderBoardAroundPlayerSucess(const std::vector<LeaderBoardItemData>& rows);

    static void Describe(engine::Fields<LeaderBoardUI>& f) {
        f.Add("type", &LeaderBoardUI::type);
        f.Add("topPlayerList", &LeaderBoardUI::topPlayerList);
        f.Add("myItem", &LeaderBoardUI::myItem);
    }

    LEADER_BOARD type = LEADER_BOARD::NONE;
    engine::Ref<SimpleList> topPlayerList;
    engine::Ref<LeaderBoardItem> myItem;
    Action onSetDataComplete;
    std::vector<LeaderBoardItemData> leaderBoardUIDatas;
};

class LeaderBoardPopup : public PopupSingleton<LeaderBoardPopup> {
public:
    void Init() override;
    void Show() override;
    void OnTabClick(int index);
    void SelectLeaderBoard(LEADER_BOARD type);

    static void Describe(engine::Fields<LeaderBoardPopup>& f) {
        f.Inherit<BasePopup>();
        f.Add("tabs", &LeaderBoardPopup::tabs);
        f.Add("powerBoard", &LeaderBoardPopup::powerBoard);
        f.Add("zombieKillBoard", &LeaderBoardPopup::zombieKillBoard);
    }

    engine::Ref<TabGroup> tabs;
    engine::Ref<LeaderBoardUI> powerBoard, zombieKillBoard;
};
