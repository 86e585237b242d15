/*
 * Passes the shared context's remote values to the derived class's Apply, and gives such classes
 * one wording for a setting that could not be read.
 */
#include "model/config/IRemoteConfig.h"

#include "model/Contexts.h"
#include "platform/core/Console.h"

void IRemoteConfig::Update() {
    Apply(*Contexts::sharedInstance().config.remoteConfig().Value);
}

void IRemoteConfig::ReportUnread(std::string_view field) {
    Console::LogError("{} could not be loaded from Firebase. Did you update RemoteConfig in the Firebase dashboard?",
                      field);
}
