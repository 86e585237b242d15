/*
 * Runs the game inside the test's process and steers it by driver commands. The options gathered
 * beforehand go into the driver that Start creates; commands then pass through TrySend, and Kill
 * drops the driver again. Whether the driver exists marks whether the game runs: seeding and
 * starting need it absent, the commands need it present. Waiting advances the game frame by frame,
 * so a condition sees the state between frames.
 */
#include "harness/PlayTest.h"

#include "driver/library/NamedControls.h"
#include "platform/canvas/Canvases.h"
#include "platform/core/Error.h"
#include "platform/core/Time.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"

#include <cstdlib>

PlayTest::PlayTest() {
    options.data = folder() / "data";
    options.assets = folder() / "assets";
}

void PlayTest::SeedSave(const std::map<std::string, SavedValue>& values) {
    Require(!_driver, "A save cannot be seeded under a running game.");
    DataFolder::Open(options.data);
    Settings::Load();
    for (const auto& [key, value] : values) {
        if (const auto* whole = std::get_if<int32_t>(&value))
            Settings::SetInt(key, *whole);
        else if (const auto* real = std::get_if<float>(&value))
            Settings::SetFloat(key, *real);
        else
            Settings::SetString(key, std::get<std::string>(value));
    }
    // The values must be written out before the process state is reset, because the next start is
    // to find them in the data folder.
    Settings::Flush();
    RestartProcess();
}

void PlayTest::WriteAsset(const std::filesystem::path& name, std::string_view content) {
    WriteFile(options.assets / name, content);
}

void PlayTest::Start() {
    Require(!_driver, "The game is already running.");
    _driver.emplace(options).RunFrames();
}

void PlayTest::Quit() {
    driver().Quit();
    Kill();
}

void PlayTest::Kill() {
    // The clock is read while the driver still exists, and kept as seconds since the Unix epoch,
    // so that the next start goes on from the game's own time.
    options.clock = (Time::Instance().utcNow - DateTime{DateTime::UnixEpochTicks}).TotalSeconds();
    _driver.reset();
    RestartProcess();
}

void PlayTest::Restart(double secondsAway) {
    Quit();
    // This has to follow Quit, which overwrites the clock through Kill. With 3600 the game comes
    // back an hour after the moment it closed.
    options.clock += secondsAway;
    Start();
}

DriverAnswer PlayTest::SendLine(std::string_view line) {
    DriverAnswer answer = TrySend(line);
    Require(answer["ok"], "\"{}\" failed: {}", line, answer.value("error", ""));
    return answer;
}

DriverAnswer PlayTest::TrySend(std::string_view line) {
    return driver().Execute(line);
}

void PlayTest::Wait(double seconds) {
    Send("wait {}", seconds);
}

void PlayTest::WaitUntil(const std::function<bool()>& condition, std::string_view what, double patience) {
    // The condition is asked before the first frame, so one that already holds costs none, and
    // then once after each frame. Patience is counted in frames and not in real time: a slow
    // machine does not make a wait fail sooner.
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= patience * Driver::FramesPerSecond)
            Fail("Waited {} s in vain for {}. The screen: {}", patience, what, Send("screen").dump());
        driver().RunFrames();
    }
}

void PlayTest::WaitForText(std::string_view part) {
    WaitUntil([&] { return ShowsText(part); }, fmt::format("the text \"{}\"", part));
}

void PlayTest::Tap(std::string_view control) {
    // One that is still flying in would be elsewhere by the time of the press.
    constexpr float RestingPixelsPerFrame = 2;
    std::optional<Picking::Control> seen;
    const auto rests = [&] {
        // Each call compares this frame's position with the last one's. The first call has nothing
        // to compare with and is always false, so a tap takes at least one frame. A control that
        // vanishes empties `seen` and starts the comparison over. A move of 1.5 pixels counts as
        // rest, one of 2 does not.
        const auto before = std::exchange(seen, FindControl(control));
        return before && seen && glm::distance(before->at, seen->at) < RestingPixelsPerFrame;
    };
    WaitUntil(rests, fmt::format("the control \"{}\"", control));
    Send("click {}", control);
}

bool PlayTest::CanTap(std::string_view control) {
    return FindControl(control).has_value();
}

std::vector<std::string> PlayTest::Texts() {
    std::vector<std::string> texts;
    for (const Canvases::VisibleText& visible : Canvases::VisibleTexts())
        texts.push_back(visible.label->plainText());
    return texts;
}

bool PlayTest::ShowsText(std::string_view part) {
    return std::ranges::any_of(Texts(), [&](const std::string& text) { return text.find(part) != text.npos; });
}

Picture PlayTest::Shot(std::string_view name) {
    const char* kept = std::getenv("PLYFOLD_SHOTS");
    const std::filesystem::path shots = kept ? kept : folder();
    std::filesystem::create_directories(shots);
    // The test's name keeps pictures of different tests apart in a shared folder; within a test, a
    // repeated `name` means the same file.
    const auto file =
        shots / fmt::format("{}-{}.png", testing::UnitTest::GetInstance()->current_test_info()->name(), name);
    Send("shot {}", file.string());
    return Picture::ReadPng(file);
}

Driver& PlayTest::driver() {
    Require(_driver.has_value(), "The game is not running; call Start.");
    return *_driver;
}
