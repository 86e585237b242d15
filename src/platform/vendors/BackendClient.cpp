/*
 * Journals the backend's start-up calls and answers the dependency check from ServiceBehaviour.
 */
#include "platform/vendors/BackendClient.h"

#include "platform/storage/Journal.h"
#include "platform/vendors/LaterAnswers.h"
#include "platform/vendors/ServiceBehaviour.h"

void BackendClient::CheckDependencies(Lifetime owner, std::function<void(DependencyStatus)> onAnswer) {
    using enum DependencyStatus;
    Journal::Append("backend", "checkDependencies");
    // The status is settled at the time of the call and bound to the callback, so a later change
    // does not alter this answer.
    const DependencyStatus status = ServiceBehaviour::Instance().backendAvailable ? Available : Unavailable;
    LaterAnswers::Add(owner, std::bind_front(std::move(onAnswer), status));
}

void BackendClient::CreateDefaultApp() {
    Journal::Append("backend", "createDefaultApp");
}
