/*
 * A default DateTime counts as nothing saved; the present is then stored, and read back like on
 * later runs.
 */
#include "app/sessions/AppInstallUserDataSystem.h"

#include "app/time/TimeService.h"
#include "app/userdata/UserData.h"

void AppInstallUserDataSystem::Initialize() {
    constexpr std::string_view Key = "Tessaro.App.Install";
    if (UserData::Load<DateTime>(Key) == DateTime())
        UserData::Save(Key, TimeService::Instance().UtcNow());
    _app.SetAppInstall(UserData::Load<DateTime>(Key));
}
