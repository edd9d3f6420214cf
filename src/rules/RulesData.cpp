/*
 * Lends the rules the bound player save, battle record and save function, each with its own
 * fallback while unbound: a private static record for the data, no effect for saving.
 */
#include <utility>

#include "rules/GamePlayUtil.h"

namespace {
struct Bound {
    UserData* user = nullptr;
    GamePlayData* battle = nullptr;
    std::function<void()> save;
};
Bound& Binding() {
    static Bound bound;
    return bound;
}
}  // namespace

UserData& GamePlayUtil::userData() {
    static UserData own;
    return Binding().user ? *Binding().user : own;
}

GamePlayData& GamePlayUtil::mainGame() {
    static GamePlayData own;
    return Binding().battle ? *Binding().battle : own;
}

void GamePlayUtil::SaveLocalWithNotice() {
    if (Binding().save) Binding().save();
}

// Replaces all three at once. The records are not owned, so they must outlive the binding.
void GamePlayUtil::BindData(UserData* user, GamePlayData* battle, std::function<void()> saveLocal) {
    Binding() = Bound{user, battle, std::move(saveLocal)};
}
