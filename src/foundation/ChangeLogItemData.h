#pragma once
// One entry of the change log of this version: a short name and what changed.
#include <string>

struct ChangeLogItemData {
    std::string name;
    std::string detail;
};
