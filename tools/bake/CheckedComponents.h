#pragma once
// Registers every component type the content may name, for the content check.

namespace bake {
void RegisterCheckedComponents();
}
