#pragma once
// Registers the view framework's component types (UI manager, watchers, generic popups, screen
// effects) under the names that templates use.
void RegisterViewComponents();
