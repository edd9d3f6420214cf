#pragma once
// The home, upgrade and settings views: their registration for templates, and the steps of the
// game controller, the rules and the widgets that they answer.

// Registers every component type of these views.
void RegisterHomeComponents();
// Binds the start of the game (main panels, the home tab, offline badges), the way home after a
// battle, the top bar's lock and the reward fly-in, and the price buttons' view of the balances.
void UseHomeSteps();
