#pragma once
// The system's graphics drivers keep memory in their own globals until they are unloaded, when
// closing the last window drops them; the leak check then counts that memory as ours. Tests that
// open windows call KeepGraphicsDriversLoaded() once a window is up, so that every library loaded
// by then stays until the process ends.
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

inline void KeepGraphicsDriversLoaded() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            if (info->dlpi_name && *info->dlpi_name)
                static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
            return 0;
        },
        &names);
    for (const auto& name : names) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
