/*
 * Puts tokens and messages into inboxes, from which `Update` hands over at most one of each per
 * call.
 */
#include "platform/vendors/PushClient.h"

#include "platform/storage/Journal.h"
#include "platform/vendors/KeptId.h"

#include <nlohmann/json.hpp>

void PushClient::SetTokenRegistrationEnabled(bool enabled) {
    Journal::Append("push", "setTokenRegistrationEnabled", {{"enabled", enabled}});
    if (enabled)
        _tokens.Put(KeptId("push"));
}

bool PushClient::DeliverJson(std::string_view json) {
    // With exceptions off, malformed text gives a discarded value, which is not an object either.
    const auto root = nlohmann::json::parse(json, nullptr, false);
    if (!root.is_object())
        return false;
    const nlohmann::json& data = root.contains("data") && root["data"].is_object() ? root["data"] : root;
    PushMessage message;
    // Values are flattened to text: 5 becomes "5" and true becomes "true". Nested objects and
    // arrays are left out.
    for (const auto& [key, value] : data.items())
        if (value.is_primitive())
            message.Data[key] = value.is_string() ? value.get<std::string>() : value.dump();
    _messages.Put(std::move(message));
    return true;
}

void PushClient::Update() {
    _tokens.DeliverNext();
    _messages.DeliverNext();
}
