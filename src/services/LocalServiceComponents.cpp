// The notification controller, analytics and the platform sign-in: their component types, the
// boot's late steps that start them, and the rules' analytics and notification hooks.
#include "data/GameLoadManager.h"
#include "data/Localization.h"
#include "engine/core/ComponentTypes.h"
#include "rules/GameController.h"
#include "rules/GamePlayUtil.h"
#include "services/GameServicesManager.h"
#include "services/LogManager.h"
#include "services/NotificationController.h"

// Installs the hooks without needing any manager to exist yet: the lambdas capture nothing and
// look up the instance when they are called. It has to run before the boot reaches these steps.
void RegisterLocalServiceComponents() {
    engine::ComponentTypes::Register<NotificationController>("NotificationController");
    engine::ComponentTypes::Register<LogManager>("LogManager");
    engine::ComponentTypes::Register<GameServicesManager>("GameServicesManager");

    GameLoadManager::Steps& s = GameLoadManager::GetSteps();
    // With no instance the step does nothing and reports nothing; the next two behave the same
    // way.
    s.notificationInit = [] {
        if (auto notifications = NotificationController::Instance()) notifications->Init();
    };
    s.gameServicesInit = [] {
        if (auto services = GameServicesManager::Instance()) services->Init();
    };
    s.logInit = [] {
        if (auto log = LogManager::Instance()) log->Init();
    };

    // LogEvent is static, so unlike the steps above these two hooks need no instance check here.
    GameController::GetStartSteps().logEvent = [](const std::string& name) { LogManager::LogEvent(name); };
    RulesHooks& rules = GamePlayUtil::hooks;
    rules.logEvent = [](const std::string& name) { LogManager::LogEvent(name); };
    // The title key becomes text at the moment of scheduling, so the rules pass keys only. Without
    // a controller the request is dropped, not kept for later.
    rules.scheduleNotify = [](const std::string& id, const std::string& titleKey, int64_t seconds, bool repeat) {
        if (auto notifications = NotificationController::Instance())
            notifications->ScheduleNotifyWithSetting(id, Localization::GetString(titleKey), seconds, repeat);
    };
}
