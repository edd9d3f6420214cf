#pragma once

// Something on screen whose text or font follows the language: told when the language's texts
// have loaded and when its fonts change. Implemented by components, which register with
// Localization for as long as they live.
class LocalizationObserver {
public:
    virtual ~LocalizationObserver() = default;
    virtual void OnLocalizationLoadDone() = 0;
    virtual void OnFontChange() = 0;
};
