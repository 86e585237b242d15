/*
 * Finds controls by the names a person would use for them. Picking supplies the candidates, and
 * FindControl goes over them twice: first by the control's own name or path, then by what stands
 * above it. In both passes the first match in Picking's order wins.
 */
#include "driver/library/NamedControls.h"

#include "platform/scene/ScriptRegistry.h"

namespace {

/// Whether the last of `names` is this object's, and the others those of its ancestors, in order.
bool AnswersTo(const Transform& transform, std::string_view names) {
    // For "RatingPopup/closeButton" this object must be "closeButton", and the search goes on
    // above it with "RatingPopup". Objects in between may be skipped. Without a slash, npos + 1
    // wraps to 0 and the whole name is compared.
    const size_t slash = names.rfind('/');
    if (transform.gameObject().name() != names.substr(slash + 1))
        return false;
    if (slash == names.npos)
        return true;
    for (const Transform* above = transform.parent(); above; above = above->parent())
        if (AnswersTo(*above, names.substr(0, slash)))
            return true;
    return false;
}

} // namespace

std::vector<std::string> ScriptNamesAbove(const SceneObject& object) {
    std::vector<std::string> names;
    // The first script of each object is left out, so each must have at least one.
    for (const Transform* above = &object.transform(); above; above = above->parent())
        for (const auto& script : above->gameObject().scripts().subspan(1)) {
            const Script& actual = *script;
            if (std::string name = ScriptRegistry::NameOf(typeid(actual)); std::ranges::count(names, name) == 0)
                names.push_back(std::move(name));
        }
    return names;
}

std::optional<Picking::Control> FindControl(std::string_view name) {
    const std::vector<Picking::Control> controls = Picking::Controls();
    for (const Picking::Control& control : controls)
        if (AnswersTo(control.object->transform(), name))
            return control;
    // A separate pass, so that a control's own name anywhere beats a looser match on an earlier
    // control.
    for (const Picking::Control& control : controls) {
        for (const Transform* above = control.object->transform().parent(); above; above = above->parent())
            if (AnswersTo(*above, name))
                return control;
        if (std::ranges::count(ScriptNamesAbove(*control.object), name) > 0)
            return control;
    }
    return std::nullopt;
}
