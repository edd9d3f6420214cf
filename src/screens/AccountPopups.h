#pragma once
// The profile, account and leaderboard popups: their types for templates, and the ties to the
// home screen's buttons and to new account information.
void RegisterAccountComponents();
// Once, after the backend manager has bound its own hooks.
void UseAccountSteps();
