#pragma once

#include "platform/scene/ScriptFields.h"

/// For `Bind`: the `T` that `script` needs on its own object. Its lack is an error with the template's file and line.
template <class T>
Handle<T> Beside(const Script& script, const Fields& fields, const char* name) {
    const Handle<T> found = script.gameObject().Get<T>();
    if (!found)
        fields.record().Fail(std::string("this script needs <") + name + "> on its object");
    return found;
}
