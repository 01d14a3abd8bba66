// Writes every sound of the game as a WAV file, to listen to and to inspect with sox:
//     render-sounds OUT_DIR            (then e.g. `sox OUT_DIR/cheer.wav -n stats spectrogram`)
// Prints one line per sound: name, seconds, peak and RMS level in dBFS.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/audio/Synth.h"
#include "game/platform/GameSounds.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: render-sounds OUT_DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    int failures = 0;
    for (const eng::AudioClip& clip : game::GameSounds::Make()) {
        std::string error;
        const std::string path = (dir / (clip.name + ".wav")).string();
        if (!eng::WriteWav(path, clip, error)) {
            std::fprintf(stderr, "render-sounds: %s\n", error.c_str());
            ++failures;
            continue;
        }
        std::printf("%-11s %5.2f s  peak %6.1f dBFS  rms %6.1f dBFS\n", clip.name.c_str(), clip.Duration(),
                    20 * std::log10(std::fmax(clip.Peak(), 1e-9f)),
                    20 * std::log10(std::fmax(clip.Rms(), 1e-9f)));
    }
    return failures ? 1 : 0;
}
