#pragma once
// A text box that types its text out letter by letter, for the tutorial characters. It runs on
// real time, so it goes on while the game is paused.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Label.h"

class DialogText : public engine::Component {
public:
    void OnCreate() override;
    // Empties the box, then reveals content at speed letters per second; onComplete at the end.
    void ShowText(const std::string& content, float speed, std::function<void()> onComplete = {});
    void Clear();
    void Hide();

private:
    void Reveal(int letters);

    engine::Ref<engine::Label> textTx;  // the label on this object
    std::string content_;
    engine::RoutineHandle typing_;
};
