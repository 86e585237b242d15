#pragma once

#include "model/System.h"

/// Lays the idle world's scene and screens over the puzzle, and takes them away again. The scene loads and unloads in
/// its own time; whatever is asked meanwhile, the last request is the one that comes true.
class IdleWorldLoader final : public Tracked, ContextsUser {
public:
    static constexpr std::string_view SceneName = "Idle World Scene";

    explicit IdleWorldLoader(Contexts& contexts);

    void Open();
    /// Once the scene has gone, a level that was won is followed by the next.
    void Close();
    /// For the game's tear-down: puts everything back at once, and starts no level.
    void Abandon();

private:
    enum class Stage { Closed, Loading, Open, Unloading };

    void StartLoading();
    void StartUnloading();
    void OnSceneLoaded(Scene& scene);
    void OnSceneUnloaded(Scene& scene);
    void Revert();
    void ShowPuzzle(bool shown);
    void OpenScreen(GameEntity& screen, std::string asset);

    Stage _stage = Stage::Closed;
    bool _wantedOpen = false;
    /// Held as entities, since a screen that was opened in this frame has no view yet to be found by.
    GameEntity _buttons, _buildPanel, _levelDisplay;
};
