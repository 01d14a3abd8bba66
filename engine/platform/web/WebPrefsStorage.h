#pragma once
#include "engine/core/Prefs.h"

namespace eng {

/// The preference store of the web build: the browser's local storage under one key. Written whole on
/// every save (local storage replaces a value in one step). Only available in Emscripten builds.
class WebPrefsStorage final : public PrefsStorage {
public:
    /// `key`: the local-storage key of the store (the application's folder name + "/prefs").
    explicit WebPrefsStorage(std::string key) : key_(std::move(key)) {}
    std::optional<std::string> Read(std::string& error) override;
    bool Write(const std::string& text, std::string& error) override;
    std::string MoveAside() override;
    std::string KeepCopy(const std::string& text) override;
    std::string Describe() const override { return "local storage \"" + key_ + "\""; }

private:
    std::string key_;
};

}  // namespace eng
