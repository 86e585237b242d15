#include "services/remote/FirebaseRemoteConfigService.h"

#include "model/config/RemoteDictionary.h"
#include "platform/vendors/RemoteConfigClient.h"

void FirebaseRemoteConfigService::UpdateRemoteConfig() {
    const std::string text = RemoteConfigClient::Instance().ActiveText(ValueKey);
    if (text.empty())
        return;
    if (auto values = RemoteDictionary::Parse(text))
        _config.ReplaceRemoteConfig(std::make_shared<const RemoteDictionary>(std::move(*values)));
    else
        _logger.Warn("The remote config is not a JSON object, so it is ignored.");
}
