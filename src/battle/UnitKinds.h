#pragma once
// Registers the unit kinds, their steering-free parts and the abilities found by class name.
void RegisterUnitKindComponents();
