#pragma once

#include "platform/scene/Transform.h"

#include <algorithm>
#include <memory>
#include <vector>

/// Whether a search of the hierarchy looks at inactive objects too.
enum class Search { Active, All };

/// A named node of a scene: a transform and the scripts on it. The scene owns it, and it dies only at the end of a
/// frame, so a reference is good for the present callback; anything kept longer is a `Handle`.
class SceneObject final : public Tracked {
public:
    static constexpr int LayerCount = 32;

    /// Makes an empty, active object as the last child of `parent`, or as a root of the active scene.
    template <std::derived_from<Transform> Placement = Transform>
    static SceneObject& Create(std::string name, Transform* parent = nullptr) {
        return Create(std::move(name), parent, std::make_unique<Placement>());
    }

    const std::string& name() const { return _name; }
    void name(std::string value) { _name = std::move(value); }
    /// The names from the root down to this object, joined by "/".
    std::string path() const;

    Transform& transform() const { return *_transform; }

    /// From 0 to 31. Cameras draw and pick only the layers in their mask.
    int layer() const { return _layer; }
    void layer(int value);

    /// Switching takes effect at once, on all scripts here and below.
    void SetActive(bool active);
    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }

    /// Destroys the object and its children at the end of the frame. Asking twice is harmless.
    void Destroy();
    /// Takes a root out of its scene, so that it survives when the scene is unloaded.
    void KeepAcrossLoads();

    /// Adds a script. On an active object it is created and enabled before this returns.
    template <std::derived_from<Script> T, class... Args>
    T& Add(Args&&... arguments) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(arguments)...)));
    }

    /// The first script here that is a `T`, which may be an interface or the transform's class; else an empty handle.
    template <class T>
    Handle<T> Get() const {
        for (const auto& script : _scripts)
            if (T* found = dynamic_cast<T*>(script.get()))
                return {found, script->lifetime()};
        return {};
    }

    /// The nearest `T` here or above.
    template <class T>
    Handle<T> GetInParent() const {
        const Handle<T> found = Get<T>();
        return found || !_transform->parent() ? found : _transform->parent()->gameObject().GetInParent<T>();
    }

    /// The first `T` here or below, depth first.
    template <class T>
    Handle<T> GetInChildren(Search search = Search::Active) const {
        Handle<T> found = Get<T>();
        for (const Transform* child : _transform->children())
            if (!found && child->gameObject().IsSearched(search))
                found = child->gameObject().GetInChildren<T>(search);
        return found;
    }

    /// Every `T` here.
    template <class T>
    std::vector<Handle<T>> GetAll() const {
        std::vector<Handle<T>> found;
        for (const auto& script : _scripts)
            if (T* match = dynamic_cast<T*>(script.get()))
                found.emplace_back(match, script->lifetime());
        return found;
    }

    /// Every `T` here and below, depth first.
    template <class T>
    std::vector<Handle<T>> GetAllInChildren(Search search = Search::Active) const {
        std::vector<Handle<T>> found = GetAll<T>();
        for (const Transform* child : _transform->children())
            if (child->gameObject().IsSearched(search))
                std::ranges::copy(child->gameObject().GetAllInChildren<T>(search), std::back_inserter(found));
        return found;
    }

    /// The transform, then the scripts in the order they were added. Good until one is added.
    std::span<const std::unique_ptr<Script>> scripts() const { return _scripts; }

private:
    friend class SceneManager;
    friend class Scenes;
    friend class Script;
    friend class TemplateInstance;
    friend class Transform;

    static SceneObject& Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
    Script& Attach(std::unique_ptr<Script> script);
    /// Makes an object that counts as inactive until its first `RefreshActive`.
    static SceneObject& CreateDormant(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
    Script& AttachDormant(std::unique_ptr<Script> script);
    /// Brings this object and all below it in line with their switches.
    void RefreshActive();
    /// Sets `activeInHierarchy` here and below, and lists the scripts of the objects where it changed.
    void SpreadActive(std::vector<Script*>& changed);
    void ListScripts(std::vector<Script*>& scripts) const;
    bool IsSearched(Search search) const { return search == Search::All || _activeSelf; }

    std::string _name;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Script>> _scripts;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _dying = false;
    /// The scene that it dies with, if any. Only a root's counts.
    Lifetime _scene;
};
