// What is kept of the challenges between runs.
#include "ChallengeTest.h"

namespace {

using ChallengeUserDataTest = ChallengeTest;

TEST_F(ChallengeUserDataTest, EachChallengeKeepsItsStateScoreAndClaimUnderKeysOfItsOwn) {
    SeedSave({{"Plyfold.Challenge.2.State", 3},
              {"Plyfold.Challenge.2.Score", 12},
              {"Plyfold.Challenge.3.RewardClaimed", 1}});
    Boot();
    RunFrames(2);
    EXPECT_EQ(StateOf(2), ChallengeState::Failed);
    EXPECT_EQ(Challenge(2).challengeScore().Value, 12);
    EXPECT_TRUE(Challenge(3).isChallengeRewardClaimed());
    EXPECT_FALSE(Challenge(2).isChallengeRewardClaimed());
    // The first frame writes back what was loaded: every state and score, and the claims that are set.
    EXPECT_TRUE(Settings::HasKey("Plyfold.Challenge.0.State") && Settings::HasKey("Plyfold.Challenge.0.Score"));
    EXPECT_FALSE(Settings::HasKey("Plyfold.Challenge.0.RewardClaimed"));

    Challenge(3).isChallengeRewardClaimed(false);
    Challenge(0).isChallengeRewardClaimed(true);
    RunFrames();
    EXPECT_EQ(Settings::GetInt("Plyfold.Challenge.3.RewardClaimed", -1), 0);
    EXPECT_EQ(Settings::GetInt("Plyfold.Challenge.0.RewardClaimed"), 1);
}

TEST_F(ChallengeUserDataTest, AGameWithoutChallengePicturesHasNoChallenges) {
    Set("Plyfold Config:LevelTexturesMiddleBread", "[]");
    Boot();
    RunFrames(2);
    EXPECT_EQ(game().challengeCount().Value, 0);
    EXPECT_TRUE(game().GetEntities(GameMatcher::ChallengeLevel).empty());
}

} // namespace
