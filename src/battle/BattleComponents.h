#pragma once
// Registers every component type of the battle, so templates can name them.
void RegisterBattleComponents();

// Hands the battle's share of the start of the game (fitting the camera) to the game controller.
void UseBattleStartSteps();
