#pragma once

#include "platform/scene/SceneObject.h"

/// All live objects, and the steps of a frame that concern them. `SceneManager` loads and unloads them by the scene.
class Scenes {
public:
    /// The objects without a parent, of all scenes and of none. Good until the hierarchy changes.
    static std::span<Transform* const> roots();
    static int objectCount();

    /// The object at a path as `SceneObject::path` spells it, active or not; or null.
    static SceneObject* Find(std::string_view path);

    /// The first `T` of all, or an empty handle. It walks the scenes, so it is not for every frame.
    template <class T>
    static Handle<T> FindFirst(Search search = Search::Active) {
        const std::vector<Handle<T>> all = FindAll<T>(search);
        return all.empty() ? nullptr : all.front();
    }

    template <class T>
    static std::vector<Handle<T>> FindAll(Search search = Search::Active) {
        std::vector<Handle<T>> found;
        for (const Transform* root : roots())
            if (root->gameObject().IsSearched(search))
                std::ranges::copy(root->gameObject().GetAllInChildren<T>(search), std::back_inserter(found));
        return found;
    }

    /// Starts the new scripts and gives each running one its frame. One that is enabled meanwhile is only started.
    static void RunScripts();
    static void StartNewScripts();

    /// Carries out the destruction asked for so far, and any that its callbacks ask for.
    static void DestroyPending();

    /// Destroys every object now, callbacks and all. A reset of the process does this first.
    static void DestroyAll();

private:
    static void DropStoppedScripts();
    static void DestroyNow(SceneObject& object);
    static void DestroyNow(Script& script);
    static void Delete(SceneObject& object);
};
