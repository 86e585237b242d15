/*
 * Boots a bare app, fires events at the tracking service and compares what the analytics, social,
 * attribution and engine analytics services write to the journal. Last() flattens a service's
 * newest entry into one line, so an expectation covers the event's name and the order, type and
 * value of its parameters. SetUp() fixes the currency, level type and level start that reappear in
 * the expected lines. The journal grows through a test, so a comparison has to follow its event
 * before the same service writes again. Debug output is checked apart from that, in the captured
 * log.
 */
#include "app/tracking/TrackingService.h"
#include "harness/AppTest.h"
#include "model/config/TemplateSkinConfig.h"
#include "model/skin/IngredientSkinData.h"
#include "support/JournalLines.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

class TrackersTest : public AppTest {
protected:
    void SetUp() override {
        // The attribution service takes these event names from the configuration: "won", "built"
        // and "clicked" come back at the head of its lines below. They are set before the boot.
        options.overrides = {R"(Service Config:AdjustLevelComplete="won")",
                             R"(Service Config:AdjustIdleUpgrade="built")",
                             R"(Service Config:AdjustAdClicked="clicked")"};
        BootBare();
        // These three values come back in the analytics lines as balance=70, progression='Normal'
        // and level_start_ts=1000.
        game().ReplaceCurrency(70);
        game().ReplaceLevelType("Normal");
        game().ReplaceLevelStartTimestamp(DateTime::FromUnixSeconds(1000));
    }

    static TrackingService& tracking() { return TrackingService::Instance(); }

    /// The service's latest event: what names it, then its parameters, with texts in single quotes.
    static std::string Last(std::string_view service) {
        // With no entries, size() - 1 wraps round to a huge index and at() throws, so a silent
        // service ends the test with an exception instead of a read out of bounds.
        const std::vector<std::string> entries = JournalLines(service);
        const std::string& entry = entries.at(entries.size() - 1);
        std::string line;
        // The args start at the first blank, after the op. An array among them is read as name and
        // value pairs, so ["level",3] adds " level=3", while a null adds nothing. The ordered
        // parser keeps the order in which they were written, which makes that order part of each
        // expectation.
        for (const auto& part : nlohmann::ordered_json::parse(entry.substr(entry.find(' ')))) {
            if (part.is_array())
                for (const auto& pair : part)
                    line += fmt::format(" {}={}", pair[0].get<std::string>(), pair[1].dump());
            else if (!part.is_null())
                line += " " + part.dump();
        }
        // dump() puts texts in double quotes and leaves numbers bare. Single quotes spare the
        // expected lines their escapes and still tell level='3', a text, from level=3, a number.
        std::ranges::replace(line, '"', '\'');
        // Drops the blank that each piece puts before itself. An entry without any argument leaves
        // the line empty, and substr(1) then throws.
        return line.substr(1);
    }
};

} // namespace

TEST_F(TrackersTest, ACompletedLevelReachesEachServiceInItsOwnForm) {
    // Both levels are passed counting from zero and reported counting from one: 2 becomes 3 and 9
    // becomes 10. The half second in the duration shows how each service formats it: '1,234.50'
    // for social, 1234.5 for analytics and '1234' for attribution.
    tracking().TrackLevelComplete(2, 9, true, {.Fails = 1, .Duration = 1234.5f, .Retries = 2, .Hint = true});
    EXPECT_THAT(logLines, Contains(EndsWith("TrackLevelComplete(3, 10, True, Fails: 1, Retries: 2, Time: 1,234.50s, "
                                            "Skipped: False, Hint: True, Score: 0, Stars: 0)")));
    EXPECT_EQ(Last("social"), "'level_complete' level='3' shown_level='10' reused='True' duration='1,234.50' fails='1' "
                              "retries='2' skipped='False' hint='True'");
    // Parameters travel as pairs and not as an object, so a name can occur twice, as level=3 and
    // level=10 do here.
    EXPECT_EQ(Last("analytics"),
              "'level_end' level=3 level_id=3 level=10 reused='True' duration=1234.5 skipped='False' hint='True' "
              "progression='Normal' level_start_ts=1000 result='complete' meta_data1=0 meta_data2=0 meta_data3=0 "
              "score=0.0 stars=0 version=1");
    EXPECT_EQ(Last("attribution"),
              "'won' level='3' shown_level='10' reused='True' duration='1234' fails='1' retries='2' skipped='False' "
              "hint='True' current_session_length='0' total_sessions='1' total_inters='0' total_rewarded_inters='0'");
    // Here the level is a bare argument without a name, and reused is a real boolean where the
    // other services get the text 'True'.
    EXPECT_EQ(Last("engineAnalytics"), "'level_complete' 3 shown_level=10 reused=true duration='1,234.50' fails='1' "
                                       "retries='2' skipped='False' hint='True'");
}

TEST_F(TrackersTest, AChallengeIsReportedWithItsOwnTypeAndCostEvenWhenItIsTheLast) {
    // Two challenges with different types and costs, 100 and 101, so that a lookup which lands on
    // the wrong one shows in the reported values.
    for (const auto& [index, type] : {std::pair{0, "Moves"}, {1, "Time"}}) {
        const GameEntity challenge = game().CreateEntity();
        challenge.AddChallengeLevel(index);
        challenge.AddChallengeType(type);
        challenge.AddChallengeCosts(100 + index);
    }
    game().ReplaceLevelType("Challenge");
    game().ReplaceChallengeRemainingTime(2.5f);

    // Index 0 is reported as level 1 with the cost of the first challenge, 100, beside the
    // untouched balance of 70.
    tracking().TrackChallengeLevelUnlock(0);
    EXPECT_EQ(Last("analytics"), "'challenge_unlock' level=1 amount=100 balance=70 version=1");
    // Index 1 is the last challenge, so a lookup that went one too far would find nothing. The
    // type 'Time' belongs to that entity, and 2.5 is the remaining time set above. The empty
    // record comes out for the social service as no fails and -1 retries.
    tracking().TrackChallengeLevelFail(1, {});
    EXPECT_EQ(Last("analytics"),
              "'level_end' level=2 level_id=2 level=2 reused='False' duration=0.0 skipped='False' hint='False' "
              "progression='Challenge' level_start_ts=1000 result='fail' meta_data1=0 meta_data2=0 meta_data3=0 "
              "score=0.0 stars=0 challenge_type='Time' challenge_time_left=2.5 version=1");
    EXPECT_EQ(Last("social"), "'challenge_fail' level='2' duration='0.00' fails='0' retries='-1'");
}

TEST_F(TrackersTest, PurchasesAreReportedWithWhatTheyCost) {
    const GameEntity decoration = game().CreateEntity();
    decoration.AddIdleDecoration(1, 2, 3);
    // The call passes no price, so the cost=40 in the event has to come from this entity.
    decoration.AddIdleCurrencyCosts(40);
    tracking().TrackIdleUpgradeDecoration(1, 2, 3, 4);
    EXPECT_EQ(Last("analytics"),
              "'idle_upgrade' id='1_2_1' island=1 area=2 type=1 purchase_type='coins' cost=40 balance=70 version=1");

    // A structure that one tracker cannot find still reaches the others.
    tracking().TrackIdleUpgradeIsland(1, 2, 3, 4);
    // No entity for an island structure exists in this test, which is what brings up this message.
    EXPECT_THAT(logLines, Contains(HasSubstr("There is no such structure")));
    EXPECT_EQ(Last("attribution"), "'built' id='1_2_2_3_4' island='1' area='2' type='2' object='3' level='4'");

    const auto skin = std::make_shared<Plyfold::IngredientSkinData>();
    // The unlock type is reported as purchase_type='Money'.
    skin->UnlockType = SkinUnlockType::Money;
    const GameEntity entity = game().CreateEntity();
    entity.AddSkinId("5");
    entity.AddSkinData(skin);
    // The next line reads the cost increase from this configuration, so it has to be in place
    // first.
    config().ReplaceSkinConfig(TemplateSkinConfig::Load("Plyfold SkinConfig"));
    // The entity holds 500 plus one increase, yet the event below says cost=500: the increase is
    // taken off again before the cost is reported.
    game().CreateEntity().AddSkinCost(skin->Type(), 500 + config().skin().ThemeCostIncrease());
    tracking().TrackSkinUnlocked(skin->Type(), "5", 8);
    EXPECT_EQ(Last("analytics"), "'skin_unlocked' id='Ingredients_5' skin_type='Ingredients' skinId='5' "
                                 "purchase_type='Money' unlock_value=0 method='random' balance=70 cost=500 version=1");
}

TEST_F(TrackersTest, AdEventsCarryTheirVersionsAndValues) {
    tracking().TrackInterstitialFail("level_retry", "NoFill", "f");
    EXPECT_EQ(
        Last("analytics"),
        "'ad_fail' ad_type='interstitial' ad_funnel='f' ad_fail_reason='NoFill' ad_location='level_retry' version=2");
    // Takes the same kind of arguments as the failure above, but its event leaves out the reason
    // "NoFill" and stays at version 1, where the interstitial one is at version 2.
    tracking().TrackRewardedVideoFail("level_hint", "NoFill", "f");
    EXPECT_EQ(Last("analytics"), "'ad_fail' ad_type='rewarded' ad_funnel='f' ad_location='level_hint' version=1");
    // The revenue of 0.25 appears twice in the social line, as the value of the event and as a
    // parameter.
    tracking().TrackInterstitialShow("level_retry", "f", 0.25, "JP", "Test", "unit");
    EXPECT_EQ(Last("social"), "'AdImpression' 0.25 ad_type='inters' fb_content_type='level_retry' revenue=0.25 "
                              "country='JP' network='Test' adUnitId='unit' theme='Default'");
    // The count is 1 because the failed interstitial above does not add to it. The whole journal
    // is searched, since this entry need not be the newest.
    EXPECT_THAT(JournalLines("analytics"), Contains(R"(setUserProperty {"name":"total_interstitials","value":"1"})"));
}

TEST_F(TrackersTest, EachServiceHearsOnlyItsOwnEventsUnderItsOwnNames) {
    // The lambdas in the last rows hold this entry by reference, so it has to outlive the list of
    // cases.
    XpromoEntry sails;
    sails.Name = "Little Sails";
    struct Case {
        // Held as a function so that the event fires inside the loop, between the two counts of
        // the journal.
        std::function<void()> track;
        const char* service;
        /// Empty when the service hears nothing of it.
        std::string_view last;
    };
    // A row looks at one service, so an event that several services hear, or that one must not
    // hear, takes several rows. TrackLevelStart() has four: three services report it in their own
    // forms and attribution stays silent.
    const std::vector<Case> cases = {
        {[] { tracking().TrackLevelStart(0, 0, false, "Challenge"); }, "analytics",
         "'level_start' level_id=1 level=1 reused='False' level_start_ts=1000 previous_result='app_start' "
         "progression='Challenge' version=2"},
        {[] { tracking().TrackLevelStart(0, 0, false, "Challenge"); }, "social",
         "'level_start' level='1' shown_level='1' reused='False'"},
        {[] { tracking().TrackLevelStart(0, 0, false, "Challenge"); }, "engineAnalytics",
         "'level_start' 1 shown_level=1 reused=false"},
        {[] { tracking().TrackLevelStart(0, 0, false, "Challenge"); }, "attribution", ""},
        {[] { tracking().TrackLevelRetry(0, 0, false, {}); }, "engineAnalytics",
         "'level_quit' 1 shown_level=1 reused=false"},
        {[] { tracking().TrackChallengeLevelRetry(0, {}); }, "social",
         "'challenge_retry' level='1' duration='0.00' fails='0' retries='-1'"},
        {[] { tracking().TrackSkinSelected("", "", 3); }, "social",
         "'skin_selected' id='_' skinType='' skinId='' level='3'"},
        {[] { tracking().TrackRate(); }, "analytics", "'rate' version=1"},
        {[] { tracking().TrackSessionStart(); }, "analytics", "'login' version=1"},
        {[] { tracking().TrackButtonClicked("sound", std::nullopt); }, "analytics",
         "'gui_interaction' gui_element='sound' version=1"},
        {[] { tracking().TrackNetworkStatus(NetworkClass::CarrierData); }, "analytics", "'network_status' 'data'"},
        {[] { tracking().TrackTrackingAuthorizationStatus(TrackingAuthorizationStatus::Denied); }, "analytics",
         "'tracking_auth_status' 'Denied'"},
        {[] { tracking().TrackRewardedVideoShow("level_hint", "f"); }, "social",
         "'AdImpression' 0.02 ad_type='rewarded_video' fb_content_type='level_hint' theme='Default'"},
        {[] { tracking().TrackRewardedVideoClick("level_hint", "f"); }, "social",
         "'AdClick' 0.1 ad_type='rewarded_video' fb_content_type='level_hint'"},
        {[] { tracking().TrackInterstitialClick("level_retry", "f"); }, "attribution",
         "'clicked' ad_type='interstitial' ad_location='level_retry'"},
        {[] { tracking().TrackRewardedVideoClick("level_hint", "f"); }, "attribution",
         "'clicked' ad_type='rewarded' ad_location='level_hint'"},
        {[] { tracking().TrackBannerClick("level_retry", "f"); }, "social", ""},
        {[] { tracking().TrackCurrencyReceived("chest", 5, 75, "", "SoftCurrency"); }, "social", ""},
        {[] { tracking().TrackConsentAlertOk("start"); }, "social", ""},
        {[] { tracking().TrackConsentAlertCancel("start"); }, "analytics", "'ca_deny' trigger='start' version=1"},
        {[&] { tracking().TrackXpromo(sails, {}); }, "analytics",
         "'add_to_wishlist' content_type='Little Sails' version=1"},
        {[&] { tracking().TrackXpromo(sails, {}); }, "social",
         "'fb_mobile_add_to_wishlist' fb_content_id='xpromo' fb_content_type='Little Sails'"},
        {[&] { tracking().TrackXpromo(sails, {}); }, "engineAnalytics", "'xpromo' xpromo='Little Sails'"},
    };
    for (size_t index = 0; index < cases.size(); ++index) {
        const Case& each = cases[index];
        // The index counts from zero over the whole list: "case 3 of attribution" is the fourth
        // row, not the third attribution case.
        SCOPED_TRACE(fmt::format("case {} of {}", index, each.service));
        // Earlier rows have already written to the same journal. Without this count, an event that
        // wrote nothing could pass on an equal line left by an earlier row.
        const size_t before = JournalLines(each.service).size();
        each.track();
        // The negated emptiness counts as 1 or 0, so the service must gain exactly one entry or
        // none. An event sent twice fails here even when its text is right.
        EXPECT_EQ(JournalLines(each.service).size(), before + !each.last.empty());
        // For a silent service there may be no entry at all, on which Last() would throw, or just
        // one from an earlier row.
        if (!each.last.empty()) {
            EXPECT_EQ(Last(each.service), each.last);
        }
    }
    // The debug lines of a few of them: no level type, and the retries counted as the social service counts them.
    EXPECT_THAT(logLines, Contains(EndsWith("DebugTracker: TrackLevelStart(1, 1, False)")));
    EXPECT_THAT(logLines, Contains(EndsWith("DebugTracker: TrackChallengeLevelRetry(1, 0.00, 0, -1)")));
    // The log shows the enumerator's name, where analytics got 'data' for the same status.
    EXPECT_THAT(logLines, Contains(EndsWith("DebugTracker: TrackNetworkStatus Status: CarrierData")));
}
