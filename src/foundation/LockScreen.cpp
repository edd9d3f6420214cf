/*
 * Puts the message in the label before the screen opens.
 */
#include "foundation/LockScreen.h"

#include "engine/ui/Label.h"

void LockScreen::Show(const std::string& content) {
    if (auto* label = txtMessage.Get()) label->SetText(content);
    BaseScreen::Show();
}
