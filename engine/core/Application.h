#pragma once
#include <string>

namespace eng {

/// Services of the running application that live below the engine core (in the renderer or the
/// platform) but that code linking only the core may call. The layer that provides a service installs
/// it at start-up; without it (headless runs, tests) the call fails with a clear log line.
struct Application {
    /// Writes a PNG of the screen at its own size to the file path; returns true once the file is written.
    using ScreenshotHandler = bool (*)(const std::string& path);

    /// Captures the screen into the PNG file at path (folders must exist). False, with an error in the
    /// log, when no renderer is installed (headless) or the capture fails.
    static bool CaptureScreenshot(const std::string& path);
    /// Installs the screen capture (the GL renderer does this when it is made); nullptr removes it.
    /// Returns the handler it replaces.
    static ScreenshotHandler SetScreenshotHandler(ScreenshotHandler handler);
    /// The installed screen capture, or nullptr.
    static ScreenshotHandler screenshotHandler();
};

}  // namespace eng
