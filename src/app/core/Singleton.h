#pragma once

#include "platform/core/Error.h"
#include "platform/core/Global.h"

#include <memory>
#include <typeinfo>

/// Base of a service of which the app has one, made by a start-up system.
template <class Service>
class Singleton {
public:
    /// Asking before it is made is an error.
    static Service& Instance() {
        Require(hasInstance(), "The service {} has not been made yet.", typeid(Service).name());
        return *Global<Holder>().service;
    }

    static bool hasInstance() { return Global<Holder>().service != nullptr; }

    template <class... Args>
    static Service& MakeInstance(Args&&... arguments) {
        // Made before its holder, so that the globals it uses outlast it.
        auto service = std::make_unique<Service>(std::forward<Args>(arguments)...);
        return *(Global<Holder>().service = std::move(service));
    }

private:
    struct Holder {
        std::unique_ptr<Service> service;
    };
};
