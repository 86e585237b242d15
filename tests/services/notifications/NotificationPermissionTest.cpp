/*
 * Boots twice, then withdraws the permission while the app is paused: an unchanged permission must
 * not be reported again at the second start, and a changed one is reported and stored.
 */
#include "platform/vendors/ServiceBehaviour.h"
#include "services/ServicesTest.h"

namespace {

using NotificationPermissionTest = ServicesTest;

TEST_F(NotificationPermissionTest, OnlyAChangeIsReported) {
    BootBare();
    Quit();
    BootBare();
    EXPECT_EQ(Logged("TrackNotificationPermission(True)"), 1);

    Send("pause");
    ServiceBehaviour::Instance().notificationsAllowed = false;
    Send("resume");
    RunFrames(4);
    EXPECT_EQ(Logged("TrackNotificationPermission(False)"), 1);
    EXPECT_EQ(Settings::GetInt("Tessaro.Notification.Permission", -1), 0);
}

} // namespace
