#pragma once
// Registers every component type of the battle, so templates can name them.
void RegisterBattleComponents();

// Hands the battle's share of the start of the game (fitting the camera, the first battle of a new
// player) and of the battle flow (the speed label) to the game controller.
void UseBattleStartSteps();
