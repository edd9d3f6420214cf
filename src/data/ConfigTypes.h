#pragma once
// Where the configuration comes from and which variant, shared by the game controller (a setting
// of the scene) and the configuration loader that acts on it.
#include <boost/describe/enum.hpp>

enum class CONFIG_SOURCE { LOCAL = 0, BACKEND = 1 };
BOOST_DESCRIBE_ENUM(CONFIG_SOURCE, LOCAL, BACKEND)
enum class CONFIG_TYPE { CURRENT = 0, TEST = 1 };
// Not described for templates: its member TEST would clash with the test framework's macro. The
// scene leaves it CURRENT; the preference "TestCfg" picks TEST.
