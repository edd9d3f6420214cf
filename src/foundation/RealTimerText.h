#pragma once
// A countdown label: it shows the time left until an end on the game's server-corrected clock,
// refreshed every real second (so it runs on while the game is paused), and calls back once at
// the first refresh after the end. The extra-gold, idle-reward and free-gem timers use it.
#include <functional>
#include <string>

#include "data/DateTime.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Label.h"

class LocalizationText;

// Turns the time left into its text, in place of the usual countdown form.
using CustomTimeFormat = std::function<std::string(TimeSpan)>;

class RealTimerText : public engine::Component {
public:
    // Sets the text and leaves a running countdown alone.
    void SetText(const std::string& content);
    // Counts down from now for duration. textFormat, when not empty, puts the time text in place
    // of its "{0}"; timeFormat, when set, writes the time text. A duration already over shows
    // 00:00 and ends at once.
    void SetCountDown(TimeSpan duration, const std::string& textFormat, CustomTimeFormat timeFormat,
                      std::function<void()> onEnd);
    void UpdateText();
    void StopCountDown();

    bool IsCounting() const { return static_cast<bool>(updateTask); }
    DateTime EndTime() const { return endTime; }

    void OnEnable() override;
    void OnDisable() override { StopCountDown(); }

private:
    std::string TimeText(TimeSpan remaining) const;

    engine::Ref<engine::Label> text;
    engine::Ref<LocalizationText> localText;
    DateTime endTime;
    std::string textFormat;
    engine::RoutineHandle updateTask;
    std::function<void()> onEnd;
    CustomTimeFormat indicationFormat;
};
