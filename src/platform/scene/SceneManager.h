// A scene is a file in assets/scenes/ and, once loaded, the root objects that die when it is unloaded. Loads and
// unloads are asked for at any time, and carried out and announced at the start of the next frame.
#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Signal.h"

#include <string_view>

/// A loaded scene. Handles to it die when it has been unloaded and that was announced.
class Scene final : public Tracked {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }

private:
    std::string _name;
};

/// How far a load or an unload has come. One that fails is reported to the `ErrorBoundary`, and is done too.
class AsyncOperation {
public:
    bool isDone() const { return _done; }
    float progress() const { return _done ? 1 : 0; }

private:
    friend class SceneManager;

    bool _done = false;
};

/// `Single` unloads all other scenes first.
enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    /// The scene that a host loads. Its build index is 0; the others follow in the order of their names.
    static constexpr std::string_view FirstScene = "Main";

    /// Loads at once. A scene that is already there is left as it is. With no active scene, it becomes that.
    static void LoadScene(std::string_view name, LoadSceneMode mode);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    /// Each is empty unless that scene is loaded.
    static Handle<Scene> GetSceneByName(std::string_view name);
    static Handle<Scene> GetSceneByBuildIndex(int buildIndex);

    /// The scene that new parentless objects join. When it is unloaded, the oldest one takes its place.
    static Handle<Scene> activeScene();
    static void activeScene(Handle<Scene> scene);

    /// Raised once a scene's objects are all created, and once they are all destroyed.
    static Signal<Scene&>& sceneLoaded();
    static Signal<Scene&>& sceneUnloaded();

    /// Carries out what was asked for before this call.
    static void Update();

private:
    static void UnloadScene(std::string_view name);
};
