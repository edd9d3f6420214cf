/*
 * Loads and shows the two leaderboards. Picking a tab sends the player's value and starts a chain
 * of two requests on that board: the top rows, then, from their answer, the rows around the
 * player. The loading cover goes up before the first request and is taken down by the second
 * answer, a failed request or the timeout. The answers find their board through a Ref, so one that
 * arrives after the board is gone is dropped.
 */
#include "screens/LeaderBoardPopup.h"

#include "engine/core/Log.h"
#include "foundation/FormatUtil.h"
#include "rules/GamePlayUtil.h"
#include "screens/LoadingPopup.h"
#include "screens/ScreenText.h"
#include "screens/ViewLookup.h"

// ---- one row

std::string LeaderBoardItem::RankColor(int pos) {
    switch (pos) {
        case 1:
            return "FFA013";
        case 2:
            return "D73E3E";
        case 3:
            return "2F99E3";
        default:
            return "FFFFFF";
    }
}

// The cap starts at 10000 itself: 9999 reads "9999", while 10000 and 25000 both read "10000+".
std::string LeaderBoardItem::RankText(int pos) { return pos < 10000 ? std::to_string(pos) : "10000+"; }

void LeaderBoardItem::SetData(const std::any& boxed) {
    const auto* row = std::any_cast<LeaderBoardItemData>(&boxed);
    // A box holding any other type gives null here, and the row keeps its previous content.
    if (!row) return;
    // Has to be stored before UpdateDisplayName runs, because that method reads data.isItMe.
    data = *row;
    if (auto* label = rankNumberTx.Get())
        label->SetText(FormatUtil::ColorText(RankText(data.pos), RankColor(data.pos)));
    UpdateDisplayName(data.displayName);
    engine::Label* value = achieveTx.Get();
    if (!value) return;
    switch (data.type) {
        case LEADER_BOARD::ZOMBIE_KILL:
            value->SetText(screens::FormatKey("LB_ITEM_ZOMBIE_KILL_VALUES",
                                              FormatUtil::FormatNumber(static_cast<double>(data.value), 3)));
            break;
        case LEADER_BOARD::POWER: {
            // The board keeps the power scaled down; the player's own row shows the exact local one.
            const float power = data.isItMe ? GamePlayUtil::GetPlayerPower()
                                            : static_cast<float>(data.value) * GamePlayUtil::PowerServerDevide;
            value->SetText(FormatUtil::FormatNumber(power, 3));
            break;
        }
        default:
            break;
    }
}

void LeaderBoardItem::UpdateDisplayName(const std::string& name) {
    // Can also be called alone to show a new name; the player's own row keeps its special wording.
    // The stored data.displayName is not changed.
    if (auto* label = displayNameTx.Get())
        label->SetText(data.isItMe ? screens::FormatKey("LB_ITEM_NAME_YOU", name) : name);
}

// ---- one board

namespace {
// A board request failed, or no answer came in time: the cover goes and the player is told; the
// board keeps the rows it showed.
void GiveUpOnBoard() {
    auto cover = LoadingPopup::Instance();
    // If the cover is already down, the wait has ended some other way, so a late failure raises no
    // further alert.
    if (!cover || !cover->IsShow()) return;
    cover->Hide();
    screens::Alert("LB_ALERT_FAIL");
}
}  // namespace

void LeaderBoardUI::SetData(Action onCompelte, Action noUpdateActive) {
    (void)noUpdateActive;
    if (auto cover = LoadingPopup::Instance()) {
        cover->Show(false);
        // Must follow Show, which cancels any pending give-up. The timer covers both requests
        // together, not each one separately.
        cover->GiveUpAfter(kAnswerTimeout, [] { screens::Alert("LB_ALERT_FAIL"); });
    }
    engine::Ref<LeaderBoardUI> self(this);
    GamePlayUtil::GetLeaderBoard(
        type,
        [self](LeaderBoardRows rows, int version, DateTime) {
            if (LeaderBoardUI* board = self.Get()) board->OnGetLeaderBoardSucess(std::move(rows), version);
        },
        -1, GiveUpOnBoard);
    onSetDataComplete = std::move(onCompelte);
}

void LeaderBoardUI::OnGetLeaderBoardSucess(std::vector<LeaderBoardItemData> rows, int version) {
    leaderBoardUIDatas = std::move(rows);
    engine::Ref<LeaderBoardUI> self(this);
    // The second request starts only once the first has succeeded, and the cover stays up until it
    // is answered.
    GamePlayUtil::GetLeaderBoardAroundPlayer(
        type,
        [self](LeaderBoardRows own) {
            if (LeaderBoardUI* board = self.Get()) board->OnGetLeaderBoardAroundPlayerSucess(own);
        },
        GiveUpOnBoard);
    engine::Log::Info("Leaderboard version:{}", version);
    if (auto* list = topPlayerList.Get()) list->SetData(leaderBoardUIDatas);
    // Runs as soon as the top rows are handed to the list, without waiting for the player's own
    // row.
    if (onSetDataComplete) onSetDataComplete();
}

void LeaderBoardUI::OnGetLeaderBoardAroundPlayerSucess(const std::vector<LeaderBoardItemData>& rows) {
    // The cover goes even if none of the rows is the player's; in that case myItem stays as it
    // was.
    if (auto cover = LoadingPopup::Instance()) cover->Hide();
    for (const LeaderBoardItemData& row : rows) {
        if (!row.isItMe) continue;
        if (auto* item = myItem.Get()) {
            item->Owner().SetActive(true);  // hidden until the player first has a place
            item->SetData(std::any(row));
        }
        // The first row marked as the player's is used and any later one is ignored.
        return;
    }
}

// ---- the popup

void LeaderBoardPopup::Init() {
    BasePopup::Init();
    if (auto* group = tabs.Get()) group->OnTabSlect.Add(*this, [this](int index) { OnTabClick(index); });
}

void LeaderBoardPopup::Show() {
    BasePopup::Show();
    // Asks for tab 0 whatever lbCurrentTab holds.
    if (auto* group = tabs.Get()) group->SelectTab(0, false);
}

// The tab order in the scene must match these indexes: 0 is zombie kills and 1 is power. Other
// indexes do nothing.
void LeaderBoardPopup::OnTabClick(int index) {
    if (index == 0) SelectLeaderBoard(LEADER_BOARD::ZOMBIE_KILL);
    if (index == 1) SelectLeaderBoard(LEADER_BOARD::POWER);
}

void LeaderBoardPopup::SelectLeaderBoard(LEADER_BOARD type) {
    // A reference, so setting lbCurrentTab below changes the user data itself.
    LeaderBoardData& saved = GamePlayUtil::userData().leaderBoardData;
    if (type == LEADER_BOARD::POWER) {
        GamePlayUtil::SendLeaderBoard(LEADER_BOARD::POWER, {});
        saved.lbCurrentTab = 1;
        if (auto* board = powerBoard.Get()) board->SetData({}, {});
    } else if (type == LEADER_BOARD::ZOMBIE_KILL) {
        saved.lbCurrentTab = 0;
        GamePlayUtil::SendLeaderBoard(LEADER_BOARD::ZOMBIE_KILL, {});
        if (auto* board = zombieKillBoard.Get()) board->SetData({}, {});
    }
}
