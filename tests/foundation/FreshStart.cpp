// Every test starts from the process-wide state a fresh program has, whatever ran before it in
// the same process: the text tables, the widgets' service functions and the clock correction
// outlive the engine and the scene a test builds, and a test reading them must not see what an
// earlier one left. The game's own bindings come back with the next component registration.
#include <gtest/gtest.h>

#include "data/GameUtil.h"
#include "data/Localization.h"
#include "foundation/WidgetServices.h"

namespace {

void ResetProcessState() {
    Localization::Reset();
    WidgetServices::Reset();
    GameUtil::SetLocalTimeOffset(TimeSpan(0));
    GameUtil::SetServerTimeSource({});
}

class FreshStart : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { ResetProcessState(); }
    void OnTestEnd(const ::testing::TestInfo&) override { ResetProcessState(); }
};

const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    return true;
}();

}  // namespace
