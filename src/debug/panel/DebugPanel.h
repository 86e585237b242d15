// The testers' panel: every registered option set, grouped by category, as buttons and number fields. F1 opens and
// closes it, and only in a run started with `--debug`, since it can wipe the save and prints the push token. While it
// is open it takes the pointer where it lies, and the keys while one of its fields is being edited.
#pragma once

#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Script.h"

#include <memory>

class DebugOptions;
struct DebugOption;
struct ImGuiContext;

class DebugPanel final : public Script, public IPointerOverlay, public IKeyboardHandler, public IOverlayPainter {
public:
    static constexpr int OpenKey = 1;

    /// The options registry. A set is listed from the next frame in which the panel shows.
    static void AddOptionContainer(DebugOptions& options);
    /// Closes every panel that is open.
    static void CloseAll();

    bool isOpen() const { return _open; }
    /// Opens only in a run started with `--debug`.
    void Open();
    void Close();

    ~DebugPanel() override;

private:
    void OnCreated() override;
    /// The option set's start-up hook: the first scene has loaded.
    void OnStart() override;
    void OnFrame() override;
    void OnDestroying() override;

    bool Covers(Vector2 position) const override;
    void OnPointer(PointerAction action, Vector2 position) override;
    void OnText(std::string_view utf8) override;
    void OnKey(EditKey key) override;
    bool Changed() const override;
    void Paint(Vector2Int targetSize, Vector2Int corner) override;
    void Release() override;

    void Show();
    void ShowOptions(DebugOptions& options);
    void ShowOption(DebugOptions& options, const DebugOption& option);
    /// Gives the panel the keyboard while one of its fields is edited, and takes it back after.
    void FollowTextInput();

    ImGuiContext* _context = nullptr;
    bool _open = false, _drawnOpen = false, _rendererReady = false;
    /// Where the panel's window lay in the last frame, in pixels from the top left.
    float _left = 0, _top = 0, _right = 0, _bottom = 0;
    /// A release that came in the frame of its press waits for the next frame, or the panel would miss the click.
    bool _buttonDown = false, _releaseWaits = false;
    float _wheel = 0;
};
