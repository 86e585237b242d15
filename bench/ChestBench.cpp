// The chests' popup over a board, with its rays turning and its chests shaking.
#include "PlayedGame.h"

namespace {

class ChestPopup : public PlayedGame {
public:
    ChestPopup() {
        Send("open ChestUnlockPopup");
        Send("wait 3");
        RunDrawnFrame();
    }
};

/// A frame up to its draw list.
void ChestPopupFrame(benchmark::State& state) {
    const ChestPopup popup;
    ChestPopup::MeasureLogic(state, ChestPopup::RunFrame);
    ChestPopup::CountDrawing(state);
}
BENCHMARK(ChestPopupFrame)->Unit(benchmark::kMicrosecond);

/// A frame all the way to pixels in memory.
void ChestPopupDrawn(benchmark::State& state) {
    const ChestPopup popup;
    ChestPopup::MeasureDrawn(state, ChestPopup::RunDrawnFrame, {.cpuMs = 30});
    ChestPopup::CountDrawing(state);
}
BENCHMARK(ChestPopupDrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

} // namespace
