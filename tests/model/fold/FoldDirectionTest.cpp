/*
 * Compares each fold direction's grid step and quarter-turn rotation with fixed expectations,
 * relying on the order of the direction list.
 */
#include "model/fold/FoldDirectionExtensions.h"

#include <gtest/gtest.h>

TEST(FoldDirectionTest, AQuarterTurnTipsTheTopOfAStackAwayFromItsStep) {
    using Fold = FoldDirectionExtensions;
    const Vector2Int steps[] = {{1, 0}, {0, 1}, {0, -1}, {-1, 0}};
    for (size_t i = 0; i < Fold::Directions.size(); ++i) {
        const FoldDirection direction = Fold::Directions[i];
        EXPECT_EQ(Fold::GetVector2Int(direction), steps[i]);

        // Turning the stack's upward axis by 90 degrees must leave it pointing opposite to the
        // step.
        const Vector3 top = Fold::GetRotation(direction, 90) * Axis::Back;
        EXPECT_LT(glm::distance(top, Fold::GetVector3(Fold::GetOpposite(direction))), 1e-5f) << i;
    }
}
