#pragma once
// Where the configuration comes from and which variant, shared by the game controller (a setting
// of the scene) and the configuration loader that acts on it.
enum class CONFIG_SOURCE { LOCAL = 0, BACKEND = 1 };
enum class CONFIG_TYPE { CURRENT = 0, TEST = 1 };
