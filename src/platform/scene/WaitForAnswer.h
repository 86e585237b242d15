#pragma once

#include "platform/scene/Routine.h"
#include "platform/web/WebClient.h"

#include <optional>

/// `const WebAnswer answer = co_await WaitForAnswer(request);` sends the request. Ending the routine abandons it.
class WaitForAnswer final : public RoutineWait {
public:
    explicit WaitForAnswer(const WebRequest& request) {
        WebClient::Send(_scope, request, [this](const WebAnswer& answer) { _answer = answer; });
    }
    /// Name the request first: g++ 12 would destroy a temporary one twice.
    explicit WaitForAnswer(WebRequest&&) = delete;

    bool IsOver(RoutineStep step) const override { return step == RoutineStep::AfterTweens && _answer; }
    WebAnswer await_resume() { return std::move(*_answer); }

private:
    Scope _scope;
    std::optional<WebAnswer> _answer;
};
