/*
 * Drives the scripts through a frame and carries out destruction. RunScripts works on the frame
 * list, from which stopped scripts are dropped separately. Destroying first retires the scripts,
 * while the hierarchy is still whole, then clears the frame list of them, and only then ends
 * lifetimes and frees memory. That order matters because the frame list holds plain pointers.
 */
#include "platform/scene/Scenes.h"

#include "platform/core/ErrorBoundary.h"
#include "platform/scene/SceneState.h"

SceneState::SceneState() {
    BeforeProcessReset(Scenes::DestroyAll);
}

std::span<Transform* const> Scenes::roots() {
    return SceneState::Instance().roots;
}

int Scenes::objectCount() {
    return SceneState::Instance().objectCount;
}

SceneObject* Scenes::Find(std::string_view path) {
    // For "Body/Arm/Hand" a root called "Body" is asked for "Arm/Hand". If several roots share the
    // name, they are tried in turn until one has the rest.
    const size_t slash = path.find('/');
    for (Transform* root : roots())
        if (root->gameObject().name() == path.substr(0, slash))
            if (const Transform* found = slash == path.npos ? root : root->Find(path.substr(slash + 1)))
                return &found->gameObject();
    return nullptr;
}

void Scenes::RunScripts() {
    DropStoppedScripts();
    StartNewScripts();
    const std::vector<Script*>& scripts = SceneState::Instance().frameList;
    // The count is taken beforehand, so a script that joins during the loop gets no OnFrame in
    // this frame.
    for (size_t i = 0, count = scripts.size(); i < count; ++i)
        if (Script& script = *scripts[i]; script._running && script._stage == Script::Stage::Started)
            ErrorBoundary::Run([&] { script.OnFrame(); });
    // Starts the scripts that joined during the loop above, ahead of their first OnFrame.
    StartNewScripts();
}

void Scenes::StartNewScripts() {
    const std::vector<Script*>& scripts = SceneState::Instance().frameList;
    // The size is read anew each time, so scripts that join while others start are started in the
    // same pass.
    for (size_t i = 0; i < scripts.size(); ++i)
        scripts[i]->StartIfDue();
}

void Scenes::DropStoppedScripts() {
    // The flag is kept equal to being on the list. A script that stopped and is running again by
    // now keeps its old place.
    std::erase_if(SceneState::Instance().frameList, [](Script* script) {
        script->_inFrameList = script->_running;
        return !script->_running;
    });
}

void Scenes::DestroyPending() {
    const auto destroyEach = [](auto& doomed) {
        // By index, because a callback may doom more and make the list grow. A handle is empty if
        // its target has already died, for instance along with its parent.
        for (size_t i = 0; i < doomed.size(); ++i)
            if (doomed[i])
                DestroyNow(*doomed[i]);
        doomed.clear();
    };
    SceneState& state = SceneState::Instance();
    // Destroying from one list may add to the other, so both are gone through until neither has
    // anything left.
    while (!state.doomedScripts.empty() || !state.doomedObjects.empty()) {
        destroyEach(state.doomedScripts);
        destroyEach(state.doomedObjects);
    }
}

void Scenes::DestroyAll() {
    // The newest go first: what was there from the start is what the others lean on.
    while (!roots().empty())
        DestroyNow(roots().back()->gameObject());
    DestroyPending();
}

void Scenes::DestroyNow(SceneObject& object) {
    object._dying = true;
    object.RefreshActive();
    // A callback may rescue a child, or bring another object in to die too.
    for (bool retiredAny = true; std::exchange(retiredAny, false);) {
        ScriptBatch batch;
        // Listed afresh in each round, and rounds go on until one retires nothing. The stage skips
        // scripts that were dealt with before, and the IsChildOf test skips those whose object a
        // callback has just moved elsewhere.
        object.ListScripts(batch.scripts());
        batch.ForEach([&](Script& script) {
            if (script._stage != Script::Stage::Destroyed && script.transform().IsChildOf(object.transform())) {
                script.Retire();
                retiredAny = true;
            }
        });
    }
    // Must come before the deletion, or the frame list would keep pointers to freed scripts.
    DropStoppedScripts();
    Delete(object);
}

void Scenes::DestroyNow(Script& script) {
    script.Retire();
    DropStoppedScripts();
    script.EndLifetime();
    auto& scripts = script.gameObject()._scripts;
    // Searched for only after Retire, whose callbacks may have changed the list.
    const auto place = std::ranges::find(scripts, &script, &std::unique_ptr<Script>::get);
    // Keeps the script alive until it is off the list, so its destructor runs at the end of this
    // function.
    const std::unique_ptr<Script> last = std::move(*place);
    scripts.erase(place);
}

void Scenes::Delete(SceneObject& object) {
    // The lifetimes of the object and its scripts end before any of its parts is freed, so handles
    // to them test false in the destructors.
    object.EndLifetime();
    for (const auto& script : object._scripts)
        script->EndLifetime();
    // Each child takes itself off this list through its siblings(), which is what ends the loop.
    while (!object.transform().children().empty())
        Delete(object.transform().children().back()->gameObject());
    std::erase(object.transform().siblings(), &object.transform());
    // Last added, first deleted, so that the transform outlives the rest.
    while (!object._scripts.empty()) {
        const std::unique_ptr<Script> last = std::move(object._scripts.back());
        object._scripts.pop_back();
    }
    delete &object;
    --SceneState::Instance().objectCount;
}
