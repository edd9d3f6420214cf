#pragma once
// The battle's result popup with its roll, the reward confirmations and the in-battle settings.
void RegisterFlowPopupComponents();
// Binds the game controller's calls into the battle screen.
void UseFlowSteps();
