#pragma once

namespace eng {

/// The device vibrator: the browser's vibration call on the web; on the desktop the request is written
/// to the log (there is nothing to shake).
struct Haptics {
    /// Vibrates for a number of milliseconds (0 stops).
    static void Vibrate(int milliseconds);
};

}  // namespace eng
