#pragma once
// The splashes and the popups of the start of the game.
void RegisterBootPopupComponents();
