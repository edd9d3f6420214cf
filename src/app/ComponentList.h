#pragma once
// The one list of every component type that templates may name.
namespace app {
void RegisterAllComponents();
}
