/*
 * Fills text templates, formats clock texts, captures the screen to a file and builds
 * whole-texture sprites. The functions share no state and do not call one another; Format alone
 * leans on a file-local helper that rewrites its working copy in place. An unusable time or folder
 * yields 00:00 or false.
 */
#include "game/extensions/AToolkit.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace {

void ReplaceAll(std::string& s, std::string_view token, std::string_view value) {
    if (token.empty()) return;  // an empty token matches everywhere; replacing it would never end
    // The search resumes after the inserted value, so a value holding its own token is not
    // expanded again: "a" to "aa" turns "aba" into "aabaa" and stops.
    for (size_t at = s.find(token); at != std::string::npos; at = s.find(token, at + value.size()))
        s.replace(at, token.size(), value);
}

}  // namespace

std::string AToolkit::Format(std::string_view format, const std::vector<std::string>& keyDatas) {
    std::string out(format);
    if (keyDatas.size() < 2) return out;
    if (keyDatas.size() < 4) {  // one whole pair (a third, odd element is ignored)
        const std::string& token = keyDatas[0];
        if (!token.empty() && out.find(token) != std::string::npos)
            ReplaceAll(out, token, keyDatas[1]);
        else
            out += keyDatas[1];
        return out;
    }
    // Pairs run in order over text already changed: (a, b), (b, c) turns "a" into "c".
    for (size_t i = 0; i + 1 < keyDatas.size(); i += 2) ReplaceAll(out, keyDatas[i], keyDatas[i + 1]);
    return out;
}

std::string AToolkit::TimeStr(float time) {
    double whole = std::floor(static_cast<double>(time));
    // Written as a negation so that NaN, for which >= is false, also becomes 0.
    if (!(whole >= 0) || !std::isfinite(whole)) whole = 0;
    long long seconds = static_cast<long long>(whole) % 3600;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld", seconds / 60, seconds % 60);
    return buf;
}

bool AToolkit::Screenshot(const std::string& path, const std::string& name) {
    const std::string file = path + "/" + name + ".png";
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) {
        eng::Log::Error("Screenshot " + file + " not taken: the folder cannot be made (" + ec.message() +
                        ")");
        return false;
    }
    return eng::Application::CaptureScreenshot(file);
}

eng::Sprite AToolkit::TexSpr(std::shared_ptr<eng::Texture> tex) {
    eng::Sprite spr;
    // The size is read before the move below empties tex.
    if (tex) spr.rect = {0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())};
    spr.texture = std::move(tex);
    spr.pivot = {0.5f, 0.5f};
    return spr;
}
