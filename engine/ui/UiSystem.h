#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/DrawData2D.h"
#include "engine/ui/Gui.h"
#include "engine/ui/LabelLayout.h"

namespace eng {

class Canvas;
class Graphic;
class RectTransform;
class Selectable;
class Transform;
class World;

/// Runs the UI of the current world: lays out every canvas, sends the pointer to the top-most
/// element under it (presses, drags, clicks), gives the keyboard to the focused input field, runs
/// OnGUI and builds the frame's 2D draw lists (drawData()), which a backend hands to its renderer.
/// Backends create one per world; tests make their own.
///
/// Two points of the frame: pointer events are handled after LateUpdate (LateFrame), so a button's
/// action runs in the frame it is released and what it destroys or loads goes at that frame's end;
/// the draw lists are built after end-of-frame destruction and scene loads (BuildDrawData), from the
/// objects that are still alive, with OnGUI's drawing on top.
class UiSystem : public EngineSystem {
public:
    /// Registers with the current world.
    UiSystem();
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    /// The system of the current world, or nullptr.
    static UiSystem* Current();

    void LateFrame(float deltaTime) override;
    void BuildDrawData() override;
    void BeforeSceneUnload() override;

    /// The lists the last BuildDrawData filled (world-space canvases; screen-space canvases, open
    /// popups and OnGUI's drawing).
    const DrawData2D& drawData() const { return drawData_; }
    /// Whether BuildDrawData fills the lists (on by default). A backend with nothing to draw them
    /// turns it off until something asks for a picture: the layout, hit tests and OnGUI still run
    /// every frame, only no vertices are made and drawData() stays empty.
    void SetBuildsDrawData(bool builds) { buildsDrawData_ = builds; }
    bool buildsDrawData() const { return buildsDrawData_; }

    /// Lays out every canvas and lists its visible elements in drawing order (once per frame unless forced).
    void Refresh(bool force = false);
    /// The top-most element hit by a screen point that takes the pointer, or nullptr.
    Graphic* HitGraphic(Vector2 screen);
    /// The interactable widget that a press at a screen point would reach, or nullptr.
    Selectable* HitSelectable(Vector2 screen);
    /// True when the point lies on an open popup (a dropdown's option list).
    bool OverOpenPopup(Vector2 screen);

    /// Lays every canvas out as it stands now and calls `fn` for each element that would be drawn, in
    /// drawing order, with the widget that owns it (or nullptr) and whether its canvas is in the world.
    /// Needs no draw data: this is what the UI dump reads.
    void ForEachElement(const std::function<void(Graphic&, Selectable*, bool worldSpace)>& fn);
    /// What OnGUI drew in the current frame. While `KeepImmediateModeRecord(true)` holds, the frame's
    /// own UI phase keeps it; otherwise (or before the UI phase ran) OnGUI runs once more, drawing
    /// nothing, to record it.
    const std::vector<GUIRecord>& ImmediateModeRecord();
    void KeepImmediateModeRecord(bool keep) { keepGuiRecord_ = keep; }

    /// Widget under the pointer press in progress, and the one holding the keyboard.
    Selectable* pressed() const;
    Selectable* focused() const;

private:
    friend struct UI;  // UI::ClaimPress marks the claimed frame
    // The list is collected in LateFrame, before end-of-frame destruction, and drawn in BuildDrawData,
    // after it: elements hold handles, so what was torn down in between resolves to nothing and is
    // skipped. A scene load in between clears it, and BuildDrawData lays the new scene out.
    struct Element {
        Ref<Graphic> graphic;
        Ref<Canvas> canvas;
        Ref<Selectable> selectable;  // the nearest widget on this object or above it
        bool worldSpace;
    };
    void Visit(Transform& t, Canvas* canvas, Selectable* sel, bool world, bool parentHasRect,
               const Rect& parentRect);
    bool LocalPoint(const Element& e, Vector2 screen, Vector2& local) const;
    bool LocalPointIn(RectTransform& rt, bool world, Vector2 screen, Vector2& local) const;
    void HandlePointer();
    void EmitElements(bool worldSpace, DrawList2D& out);
    bool PopupLocalPoint(Selectable& s, Vector2 screen, Vector2& local) const;
    void Emit(Graphic& g, Selectable* sel, DrawList2D& out);
    void RunImmediateMode(DrawList2D* out, int screenWidth, int screenHeight, std::vector<GUIRecord>* record);

    World* world_;
    std::vector<Element> elements_;
    std::vector<Canvas*> canvases_;  // scratch of Refresh only: never read outside it
    std::vector<Ref<Selectable>> openPopups_;
    DrawData2D drawData_;
    uint64_t refreshedFrame_ = ~0ull;
    Ref<Selectable> pressed_;
    /// The frame whose press the game claimed (UI::ClaimPress); per world, so a new world's frame
    /// numbers never meet an old claim.
    uint64_t claimedFrame_ = ~0ull;
    Ref<Selectable> focused_;
    bool pressedWorld_ = false;
    bool buildsDrawData_ = true;
    LabelLayout labels_;
    std::vector<Graphic*> screenGraphics_;  // scratch of the label layout
    bool keepGuiRecord_ = false;
    std::vector<GUIRecord> guiRecord_;
    uint64_t guiRecordFrame_ = ~0ull;
};

/// Questions the game asks the UI about the pointer.
struct UI {
    /// The pointer is over a UI element that takes the pointer (a panel, image or widget), or over an
    /// open dropdown list: a press there belongs to the UI, not to the game.
    static bool IsPointerOverUI();
    /// The pointer is over an interactable widget (button, toggle, slider, dropdown, input field).
    static bool PointerOverInteractive();
    /// The pointer went down this frame and not over the UI: a tap for the game.
    static bool PointerDownForGame();
    /// The game has acted on this frame's press (it started something): no widget takes that press,
    /// not even one that what it started has just shown under the finger. Its release clicks nothing.
    static void ClaimPress();
};

}  // namespace eng
