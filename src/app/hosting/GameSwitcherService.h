#pragma once

#include "app/core/Singleton.h"
#include "model/Contexts.h"

/// Base of the values that a switch hands to the game that it brings up.
struct IGameSwitcherParameter {
    virtual ~IGameSwitcherParameter() = default;
};

/// Asks for another game, or for the same one afresh.
class GameSwitcherService final : public Singleton<GameSwitcherService> {
public:
    using Parameters = std::vector<std::shared_ptr<IGameSwitcherParameter>>;

    explicit GameSwitcherService(Contexts& contexts) : _contexts(contexts) {}

    /// The switch happens at the end of the present or next pass. Of several calls before it, the last wins.
    void SwitchGame(std::string name, Parameters parameters = {}) {
        _parameters = std::move(parameters);
        _contexts.app.ReplaceRequestGameSwitch(std::move(name));
    }

    /// The first parameter that is a `T`, or null. Parameters last until the game has been brought up.
    template <class T>
    std::shared_ptr<T> GetParameter() const {
        const auto all = GetParameters<T>();
        return all.empty() ? nullptr : all.front();
    }

    template <class T>
    std::vector<std::shared_ptr<T>> GetParameters() const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& parameter : _parameters)
            if (auto match = std::dynamic_pointer_cast<T>(parameter))
                found.push_back(std::move(match));
        return found;
    }

    void ClearParameters() { _parameters.clear(); }

private:
    Contexts& _contexts;
    Parameters _parameters;
};
