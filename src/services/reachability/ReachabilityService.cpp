#include "services/reachability/ReachabilityService.h"

#include "app/canvas/ViewGameContextExtension.h"
#include "model/config/IAppConfig.h"
#include "platform/core/Numbers.h"
#include "platform/scene/WaitForAnswer.h"

namespace {

constexpr int FailuresUntilOffline = 3;

WebRequest ReachabilityCheck(const IAppConfig& config) {
    WebRequest request;
    request.url = config.ReachabilityHost();
    return request;
}

bool ShowsReachable(const WebAnswer& answer) {
    // A server that asks us to slow down has been reached.
    constexpr int TooManyRequests = 429;
    return answer.succeeded() || answer.status == TooManyRequests;
}

} // namespace

ReachabilityService::ReachabilityService(Contexts& contexts) : ContextsUser(contexts) {
    _app.ReplaceReachability(Reachability::None);
    // The popup goes with the game that it held; a game brought up while offline is held in its turn, before it makes
    // anything of its own.
    _app.OnComponentAdded<ActiveGameComponent>(this, [this](AppEntity, const auto&) {
        if (_app.reachability().Value == Reachability::Offline && !_popup.isEnabled())
            HoldTheGame();
    });
}

void ReachabilityService::StartCheckingReachability() {
    Routines::StopAll(this);
    _consecutiveOffline = 0;
    if (_config.app().ReachabilityHost().empty())
        _logger.Warn("There is no ReachabilityHost to check.");
    else
        Routines::Start(this, CheckForever());
}

void ReachabilityService::IsOnline(std::function<void(bool)> onResult) {
    WebClient::Send(this, ReachabilityCheck(_config.app()),
                    [onResult = std::move(onResult)](const WebAnswer& answer) { onResult(ShowsReachable(answer)); });
}

Routine ReachabilityService::CheckForever() {
    const WebRequest request = ReachabilityCheck(_config.app());
    while (true) {
        const WebAnswer answer = co_await WaitForAnswer(request);
        const float pause = ShowsReachable(answer) ? TestedOnline() : TestedOffline();
        co_await WaitForSeconds(pause);
    }
}

float ReachabilityService::TestedOnline() {
    _consecutiveOffline = 0;
    if (_app.reachability().Value != Reachability::Online) {
        _logger.Info("Online");
        _app.ReplaceReachability(Reachability::Online);
        if (const GameEntity popup = std::exchange(_popup, nullptr); popup.isEnabled())
            popup.isDestroyed(true);
    }
    return _config.app().ReachabilityOnlineInterval();
}

float ReachabilityService::TestedOffline() {
    _consecutiveOffline = SaturatingAdd(_consecutiveOffline, 1);
    if (_consecutiveOffline >= FailuresUntilOffline && _app.reachability().Value != Reachability::Offline) {
        _logger.Info("Offline");
        _app.ReplaceReachability(Reachability::Offline);
        HoldTheGame();
    }
    return _config.app().ReachabilityOfflineInterval();
}

void ReachabilityService::HoldTheGame() {
    _gameState.isPause(true);
    _popup = ViewGameContextExtension::CreateModalPopup(_game, "ReachabilityPopup");
}
