#pragma once
// Registers every component type of the battle, so templates can name them.
void RegisterBattleComponents();
