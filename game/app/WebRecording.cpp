#include "game/app/WebRecording.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

namespace app {

namespace {

// clang-format off
EM_JS(void, sr_offer_download, (const char* text), {
    var blob = new Blob([UTF8ToString(text)], { type: "application/json" });
    var a = document.createElement("a");
    a.href = URL.createObjectURL(blob);
    a.download = "spotlight-run-recording.json";
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function() { URL.revokeObjectURL(a.href); }, 10000);
});
EM_JS(void, sr_show_record_button, (), {
    var b = document.createElement("button");
    b.id = "sr-save-recording";
    b.textContent = "\u25CF Save recording";
    b.style.cssText = "position:fixed;left:4px;bottom:4px;z-index:10;font:600 11px system-ui,sans-serif;" +
                      "padding:3px 7px;border:0;border-radius:5px;background:#ff3c7eb0;color:#fff;";
    b.addEventListener("click", function(e) { e.stopPropagation(); Module._sr_save_recording(); });
    document.body.appendChild(b);
});
// clang-format on

}  // namespace

WebRecording::WebRecording(uint64_t seed, int width, int height, std::string scene, std::string autoplay,
                           std::string prefsJson)
    : recorder_(seed, width, height, std::move(scene), std::move(autoplay), std::move(prefsJson)) {
    recorder_.Start();
    sr_show_record_button();
}

void WebRecording::OnEvent(const std::string& line, const std::string& type, const std::string& state) {
    stream_ += line;
    stream_ += '\n';
    // Inside the frame that ends the run: the recording runs through it.
    if (type == "state" && (state == "GameOver" || state == "LevelCompleted")) {
        ++framesRun_;
        Download();
        --framesRun_;
    }
}

void WebRecording::AfterFrame(int framesRun) {
    framesRun_ = framesRun;
    recorder_.SetFrame(framesRun);
}

void WebRecording::Download() const {
    sr_offer_download(Text().c_str());
}

}  // namespace app

#endif
