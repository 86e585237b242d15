/*
 * Checks where the region codes come from and how they are compared. The first test is one
 * sequence: its later steps rely on the answer that an earlier one left in the settings, so their
 * order matters.
 */
#include "app/locale/LocaleService.h"

#include "platform/storage/Settings.h"
#include "platform/vendors/Device.h"
#include "support/LoopbackServer.h"
#include "support/ProcessTest.h"

using LocaleServiceTest = ProcessTest;

TEST_F(LocaleServiceTest, PrefersTheEndpointThenItsLastAnswerThenTheDevice) {
    const auto lookUp = [](const std::string& url) {
        // A new service for each lookup, so a remembered region has to come from the settings and
        // not from the object.
        const LocaleService service(url);
        return service.Region() + "/" + service.SubRegion();
    };
    Device::Instance().OverrideLocale("PL", "");
    EXPECT_EQ(lookUp(""), "PL/PL");
    EXPECT_EQ(lookUp(LoopbackServer::DeadUrl()), "PL/PL");
    // A region taken from the device must not be stored as though the endpoint had given it.
    EXPECT_FALSE(Settings::HasKey("Tessaro.Locale.Region"));

    LoopbackServer server;
    server.Serve("/b.txt", {.headers = {{"X-Client-Region", "US"}, {"X-Client-Sub-Region", "USCA"}}});
    EXPECT_EQ(lookUp(server.Url()), "US/USCA");
    // The status rules this answer out although both headers are there, so the stored US/USCA
    // stands.
    server.Serve("/b.txt", {.status = 500, .headers = {{"x-client-region", "DE"}, {"x-client-sub-region", "DE"}}});
    EXPECT_EQ(lookUp(server.Url()), "US/USCA");
    // A success that lacks either header is no answer, and must not make the known region be forgotten.
    for (const WebHeaders& headers : {WebHeaders{}, {{"x-client-region", "DE"}}, {{"x-client-sub-region", "DE"}}}) {
        server.Serve("/b.txt", {.body = "Sign in to this network", .headers = headers});
        EXPECT_EQ(lookUp(server.Url()), "US/USCA") << headers.size();
    }
    server.Serve("/b.txt", {.stalls = true});
    EXPECT_EQ(lookUp(server.Url()), "US/USCA") << "a server that says nothing holds the start for 3 s only";
    EXPECT_EQ(Settings::GetString("Tessaro.Locale.SubRegion"), "USCA");
}

TEST_F(LocaleServiceTest, CodesMatchExactly) {
    EXPECT_TRUE(LocaleService::NeedsGdprConsent("PL"));
    // Case is not folded, so "pl" does not stand for "PL".
    EXPECT_FALSE(LocaleService::NeedsGdprConsent("pl"));
    EXPECT_TRUE(LocaleService::NeedsCcpaConsent("USCA"));
    // The whole code counts: sharing "US" with "USCA" is not enough.
    EXPECT_FALSE(LocaleService::NeedsCcpaConsent("USNY"));
    EXPECT_FALSE(LocaleService::IsLimitedAdjustTracking("US"));
    EXPECT_TRUE(LocaleService::IsLimitedAdjustTracking(""));
}
