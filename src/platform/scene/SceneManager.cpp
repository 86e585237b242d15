/*
 * Makes scenes from their files, destroys them, and keeps the loaded ones in a list, oldest first.
 * The asynchronous calls only queue a request, which Update carries out through LoadScene or
 * UnloadScene. Objects are tied to a scene by its lifetime, held by their root, and the active
 * scene is likewise kept as a lifetime in SceneState, where new objects pick it up.
 */
#include "platform/scene/SceneManager.h"

#include "platform/core/Error.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/scene/SceneState.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/TemplateInstance.h"

namespace {

struct SceneList {
    struct Request {
        std::string name;
        /// Nothing for an unload.
        std::optional<LoadSceneMode> mode;
        std::shared_ptr<AsyncOperation> operation = std::make_shared<AsyncOperation>();
    };

    // Held by pointer, so a scene keeps its address while others come and go.
    std::vector<std::unique_ptr<Scene>> scenes;
    std::vector<Request> requests;
    Signal<Scene&> loaded, unloaded;

    auto Find(std::string_view name) { return std::ranges::find(scenes, name, &Scene::name); }
};

std::string SceneNameAt(int buildIndex) {
    std::vector<std::string> names = Resources::List("scenes", ".xml");
    // The first scene moves to the front and the rest keep their order: "Arena", "Main", "Zoo"
    // become "Main", "Arena", "Zoo", and index 1 is "Arena".
    std::ranges::stable_partition(names, [](const std::string& name) { return name == SceneManager::FirstScene; });
    Require(buildIndex >= 0 && buildIndex < std::ssize(names), "There is no scene with the index {}.", buildIndex);
    return names[buildIndex];
}

} // namespace

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    // The file is found and read before anything is unloaded, so a load that fails here leaves the
    // present scenes alone.
    const auto file = Resources::Find("scenes", name, ".xml");
    Require(file.has_value(), "There is no scene \"{}\".", name);
    const TemplateNode content = TemplateNode::Read(*file);
    if (!content.scripts.empty())
        content.scripts.front().fields.Fail("a script needs an object to be on");

    SceneList& list = Global<SceneList>();
    // Unloads a scene of the same name too, so `Single` loads it afresh, while `Additive` returns
    // below if it is present.
    while (mode == LoadSceneMode::Single && !list.scenes.empty())
        UnloadScene(list.scenes.back()->name());
    if (GetSceneByName(name))
        return;
    Scene& scene = *list.scenes.emplace_back(std::make_unique<Scene>(std::string(name)));
    // Done before the content is made, so that roots created meanwhile find an active scene to
    // join.
    if (!activeScene())
        activeScene(scene);
    try {
        TemplateInstance::Make(content.children, nullptr, scene);
    } catch (...) {
        list.scenes.pop_back();
        throw;
    }
    // Reached only when all the content was made; a failed load is rethrown without this signal.
    list.loaded.Invoke(scene);
}

void SceneManager::UnloadScene(std::string_view name) {
    SceneList& list = Global<SceneList>();
    if (!GetSceneByName(name))
        return;
    // Taken off the list first, so callbacks during the unloading no longer find the scene by
    // name. The pointer keeps it alive to the end, for the comparisons below and for the
    // listeners.
    const std::unique_ptr<Scene> scene = std::move(*list.Find(name));
    // Removes the empty slot at once, since Find reads the name of every entry.
    std::erase(list.scenes, nullptr);
    if (SceneState::Instance().activeScene == scene->lifetime())
        activeScene(list.scenes.empty() ? nullptr : list.scenes.front().get());
    // Comparing roots is enough, as children die with them. Destroy only queues, so the list of
    // roots does not change under this loop. A root that was kept across loads has no scene and
    // does not match.
    for (const Transform* root : Scenes::roots())
        if (root->gameObject()._scene == scene->lifetime())
            root->gameObject().Destroy();
    Scenes::DestroyPending();
    list.unloaded.Invoke(*scene);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    // The mode marks this as a load. The operation is shared by the request and the caller, so it
    // outlasts the request.
    return Global<SceneList>().requests.emplace_back(std::string(name), mode).operation;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    // The index becomes a name now, so a bad one fails in this call, whereas an unknown name fails
    // only in Update.
    return LoadSceneAsync(SceneNameAt(buildIndex), mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    return Global<SceneList>().requests.emplace_back(std::string(name)).operation;
}

Handle<Scene> SceneManager::GetSceneByName(std::string_view name) {
    SceneList& list = Global<SceneList>();
    const auto found = list.Find(name);
    return found == list.scenes.end() ? nullptr : found->get();
}

Handle<Scene> SceneManager::GetSceneByBuildIndex(int buildIndex) {
    return GetSceneByName(SceneNameAt(buildIndex));
}

Handle<Scene> SceneManager::activeScene() {
    const auto& scenes = Global<SceneList>().scenes;
    // Looked up among the loaded scenes, so a lifetime that matches none of them gives an empty
    // handle.
    const auto found = std::ranges::find(scenes, SceneState::Instance().activeScene, &Scene::lifetime);
    return found == scenes.end() ? nullptr : found->get();
}

void SceneManager::activeScene(Handle<Scene> scene) {
    SceneState::Instance().activeScene = scene;
}

Signal<Scene&>& SceneManager::sceneLoaded() {
    return Global<SceneList>().loaded;
}

Signal<Scene&>& SceneManager::sceneUnloaded() {
    return Global<SceneList>().unloaded;
}

void SceneManager::Update() {
    // The queue is emptied before the first request runs. What listeners and scripts ask for
    // meanwhile goes into the new queue and waits for the next update.
    for (const SceneList::Request& request : std::exchange(Global<SceneList>().requests, {})) {
        ErrorBoundary::Run([&] { request.mode ? LoadScene(request.name, *request.mode) : UnloadScene(request.name); });
        request.operation->_done = true;
    }
}
