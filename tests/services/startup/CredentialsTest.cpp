/*
 * Fills the configured keys and secrets with recognisable values, plays for a while and searches
 * the journal and the log for them.
 */
#include "services/ServicesTest.h"

namespace {

using CredentialsTest = ServicesTest;

TEST_F(CredentialsTest, NoKeyOrSecretOfTheConfigurationReachesTheJournalOrTheLog) {
    // Each value set below contains these digits, so one search covers them all.
    constexpr std::string_view Secret = "7351";
    Configure("Service Config:MaxSdkKey", "sdk-key-7351");
    Configure("Service Config:AdjustAppToken", "app-token-7351");
    for (const char* part :
         {"AdjustSecretId", "AdjustSecretInfo1", "AdjustSecretInfo2", "AdjustSecretInfo3", "AdjustSecretInfo4"})
        Configure(fmt::format("Service Config:{}", part), 7351);
    Boot();
    Tap("PlayButton");
    Wait(15);

    // Both clients must have been started, or the missing digits below would prove nothing.
    EXPECT_THAT(JournalLines("ads"), Contains(HasSubstr("setSdkKey")));
    EXPECT_THAT(JournalLines("attribution"), Contains(HasSubstr("start")));
    EXPECT_THAT(Journal::Text(), Not(HasSubstr(Secret)));
    EXPECT_THAT(testing::PrintToString(logLines), Not(HasSubstr(Secret)));
}

} // namespace
