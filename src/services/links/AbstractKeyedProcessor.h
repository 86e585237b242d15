#pragma once

#include "app/web/HttpUtility.h"

#include <string>
#include <vector>

class Contexts;

/// What the handlers of links and of push messages share: each acts on those that carry all of its keys.
class AbstractKeyedProcessor {
public:
    /// The raw values of exactly the required keys, from just before `Execute`.
    HttpUtility::Query Data;

    virtual ~AbstractKeyedProcessor() = default;

    virtual std::vector<std::string> RequiredKeys() const = 0;
    /// Runs once for each link or message that is accepted.
    virtual void Execute(Contexts& contexts) = 0;

protected:
    /// Fills `Data` and returns true when `offered` has every required key.
    bool Accept(const HttpUtility::Query& offered);
};
