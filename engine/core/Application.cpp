/*
 * Passes screenshot requests to one process-wide handler, initially null, and hands back that
 * handler's own result.
 */
#include "engine/core/Application.h"

#include "engine/core/Log.h"

namespace eng {

namespace {

Application::ScreenshotHandler g_screenshot = nullptr;

}  // namespace

bool Application::CaptureScreenshot(const std::string& path) {
    if (!g_screenshot) {
        Log::Error("Screenshot " + path + " not taken: no renderer (headless run)");
        return false;
    }
    return g_screenshot(path);
}

Application::ScreenshotHandler Application::SetScreenshotHandler(ScreenshotHandler handler) {
    // Returned so that a caller can put the earlier handler back later.
    ScreenshotHandler previous = g_screenshot;
    g_screenshot = handler;
    return previous;
}

Application::ScreenshotHandler Application::screenshotHandler() {
    return g_screenshot;
}

}  // namespace eng
