#include "progression/bonus/PayOwedLevelEndBonusesSystem.h"

#include "platform/scene/Scenes.h"
#include "progression/bonus/LevelEndBonus.h"

void PayOwedLevelEndBonusesSystem::TearDown() {
    // A popup covered by another is inactive but still open.
    for (const Handle<LevelEndBonus>& bonus : Scenes::FindAll<LevelEndBonus>(Search::All))
        bonus->PayNow();
}
