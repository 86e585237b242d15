/*
 * Runs an ImGui window inside the game's frame loop. The pointer, text and key callbacks only
 * store input, OnFrame feeds it to ImGui and lays the widgets out, and Paint later draws what that
 * frame left behind. ImGui works on one current context, so the input callbacks make the panel's
 * own current before they touch it. A shared registry holds the option sets to list and the panels
 * to close, while Input holds this panel as overlay or keyboard focus only while it is open.
 */
#include "debug/panel/DebugPanel.h"

#include "debug/options/DebugOptions.h"
#include "platform/core/Console.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/core/Global.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/host/Application.h"
#include "platform/scene/ScriptFields.h"

#include <imgui.h>
#ifndef PLYFOLD_PANEL_UNDRAWN
#include <backends/imgui_impl_opengl3.h>
#endif

REGISTER_SCRIPT(DebugPanel);

namespace {

// Sets are held by plain pointer and never taken out, so a registered set must outlive the panels.
// Panels are held by handle, which is tested before use.
struct PanelRegistry {
    std::vector<DebugOptions*> containers;
    std::vector<Handle<DebugPanel>> panels;
};

PanelRegistry& Registry() {
    return Global<PanelRegistry>();
}

/// ImGui's own font is drawn for a desktop; a phone-sized screen wants it larger.
constexpr float ScreenHeightPerFontStep = 600;
constexpr float FontPixels = 13;
constexpr float Margin = 12;
constexpr float ShareOfScreenHeight = 0.75f;
/// Of the window's width; the rest is for the option's name.
constexpr float NumberFieldShare = 0.45f;
// Handed to the GL back end for its shaders, so drawing needs an OpenGL ES 3.0 context or later.
constexpr const char* GlslVersion = "#version 300 es";

/// The edit keys, in the order of ImGui's key map.
constexpr std::pair<EditKey, ImGuiKey> KeyMap[] = {
    {EditKey::Backspace, ImGuiKey_Backspace}, {EditKey::Delete, ImGuiKey_Delete}, {EditKey::Left, ImGuiKey_LeftArrow},
    {EditKey::Right, ImGuiKey_RightArrow},    {EditKey::Home, ImGuiKey_Home},     {EditKey::End, ImGuiKey_End},
    {EditKey::Enter, ImGuiKey_Enter},
};

// Rounded to a whole factor and never below 1: a height of 1080 gives 1.8, so 2 and a font of 26
// pixels, while 800 gives 1.33, so 1 and 13 pixels.
float FontScale() {
    return std::max(1.0f, std::round(static_cast<float>(Screen::Instance().height) / ScreenHeightPerFontStep));
}

} // namespace

// A set that is already listed is not added again, so a second panel's OnStart does not show the
// shared set twice.
void DebugPanel::AddOptionContainer(DebugOptions& options) {
    std::vector<DebugOptions*>& containers = Registry().containers;
    if (std::ranges::find(containers, &options) == containers.end())
        containers.push_back(&options);
}

void DebugPanel::CloseAll() {
    for (const Handle<DebugPanel>& panel : Registry().panels)
        if (panel)
            panel->Close();
}

// The context has to be current before GetIO, which reads from it. The scale is worked out once
// here, so a later change of screen height moves the layout but not the font size.
void DebugPanel::OnCreated() {
    gameObject().KeepAcrossLoads();
    Registry().panels.push_back(this);
    _context = ImGui::CreateContext();
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    // The panel keeps nothing on disk.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // ImGui looks a key up by its index in KeysDown. That index is the place in KeyMap, so
    // Backspace is 0 and Enter is 6, and OnKey must count the same way.
    for (size_t i = 0; i < std::size(KeyMap); ++i)
        io.KeyMap[KeyMap[i].second] = static_cast<int>(i);

    const float scale = FontScale();
    ImFontConfig font;
    font.SizePixels = FontPixels * scale;
    io.Fonts->AddFontDefault(&font);
    // The letters are placed now, since the frames are made without a graphics context. Their pixels are made again
    // when the panel is first drawn, so that a panel that stays shut does not hold them.
    io.Fonts->Build();
    io.Fonts->ClearTexData();
    ImGui::StyleColorsDark();
    // Paddings and spacings grow with the font. The call multiplies the sizes already there, so
    // running it twice on one context would scale them twice.
    ImGui::GetStyle().ScaleAllSizes(scale);
    Graphics::overlayPainter(this);
}

void DebugPanel::OnStart() {
    AddOptionContainer(DebugOptions::Current());
}

// The context is null if OnCreated never ran. Release still needs the context to shut the back end
// down, so it has to come before this.
DebugPanel::~DebugPanel() {
    if (_context)
        ImGui::DestroyContext(_context);
}

void DebugPanel::OnDestroying() {
    Close();
    Graphics::overlayPainter(nullptr);
    // Dead handles are dropped along the way, and testing them first keeps the comparison from
    // dereferencing one.
    std::erase_if(Registry().panels, [this](const Handle<DebugPanel>& panel) { return !panel || &*panel == this; });
}

void DebugPanel::Open() {
    if (!Application::Instance().debug || _open)
        return;
    _open = true;
    Input::overlay(Handle<IPointerOverlay>(this));
}

// Overlay and keyboard focus are given up only if they still belong to this panel, so another
// owner keeps its own. The press is forgotten too, or a reopened panel would start with the button
// held. Show may call this in the middle of a frame, which OnFrame then still finishes.
void DebugPanel::Close() {
    if (!_open)
        return;
    _open = false;
    _buttonDown = _releaseWaits = false;
    if (const Handle<IPointerOverlay> overlay = Input::overlay(); overlay && &*overlay == this)
        Input::overlay(nullptr);
    if (const Handle<IKeyboardHandler> focus = Input::keyboardFocus(); focus && &*focus == this)
        Input::keyboardFocus(nullptr);
}

// Input has to be in place before NewFrame, which reads it, and is reset only after Render, when
// the widgets have seen it.
void DebugPanel::OnFrame() {
    if (Input::functionKeyPressed(OpenKey))
        _open ? Close() : Open();
    if (!_open)
        return;

    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    const Screen& screen = Screen::Instance();
    io.DisplaySize = ImVec2(static_cast<float>(screen.width), static_cast<float>(screen.height));
    // ImGui asserts on a delta of zero after its first frame, so the time has a small floor.
    io.DeltaTime = std::max(Time::Instance().unscaledDeltaTime, 1e-4f);
    io.MouseDown[0] = _buttonDown;
    // OnPointer adds up the wheel between frames. Taking the sum and leaving zero makes each
    // movement count once.
    io.MouseWheel = std::exchange(_wheel, 0.0f);

    ImGui::NewFrame();
    Show();
    ImGui::Render();

    // This frame has shown the button down, so the held-back release can now take effect. A press
    // and release between two frames thus reads as down in one frame and up in the next, which
    // ImGui takes for a click.
    if (std::exchange(_releaseWaits, false))
        _buttonDown = false;
    // OnKey hears of no key release, so a key counts as down for a single frame.
    std::ranges::fill(io.KeysDown, false);
    FollowTextInput();
}

void DebugPanel::Show() {
    const Screen& screen = Screen::Instance();
    // Place and size are set only the first time, after which the tester's own moving and resizing
    // holds. A screen of 1080 by 1920 starts with a window of 1056 by 1440.
    ImGui::SetNextWindowPos(ImVec2(Margin, Margin), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(
        ImVec2(static_cast<float>(screen.width) - 2 * Margin, static_cast<float>(screen.height) * ShareOfScreenHeight),
        ImGuiCond_FirstUseEver);
    bool stayOpen = true;
    if (ImGui::Begin("Debug options", &stayOpen)) {
        for (DebugOptions* options : Registry().containers)
            ShowOptions(*options);
    }
    // Read between Begin and End, while this window is the current one. Covers tests against this
    // rectangle until the next frame. End must be called even when Begin returned false for a
    // collapsed window.
    const ImVec2 at = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
    std::tie(_left, _top, _right, _bottom) = std::tuple(at.x, at.y, at.x + size.x, at.y + size.y);
    ImGui::End();
    if (!stayOpen)
        Close();
}

// A header is made wherever the category changes, so options of one category must stand next to
// each other. The first category must not be empty, or it would equal the starting value and its
// options would stay hidden.
void DebugPanel::ShowOptions(DebugOptions& options) {
    std::string_view category;
    bool shown = false;
    for (const DebugOption& option : DebugOptions::Options()) {
        if (option.category != category) {
            category = option.category;
            shown = ImGui::CollapsingHeader(std::string(category).c_str());
        }
        if (!shown)
            continue;
        // A category and an option may share a name, as "Currency" does, and ImGui tells widgets apart by theirs.
        ImGui::PushID(&option);
        ShowOption(options, option);
        ImGui::PopID();
    }
}

// Options run inside an error boundary, since an error leaving this method would skip the PopID,
// End and Render that ImGui needs to finish the frame.
void DebugPanel::ShowOption(DebugOptions& options, const DebugOption& option) {
    const std::string name(option.name);
    if (option.kind == DebugOption::Kind::Action) {
        if (ImGui::Button(name.c_str()))
            ErrorBoundary::Run([&] { options.Run(option); });
        return;
    }
    // The value is read afresh each frame, so the field also follows changes made elsewhere. Typed
    // digits are written only on Enter, while the step buttons write at once: a field that reads 5
    // writes 6 on plus.
    int value = options.Read(option);
    ImGui::SetNextItemWidth(ImGui::GetWindowWidth() * NumberFieldShare);
    if (ImGui::InputInt(name.c_str(), &value, 1, 100, ImGuiInputTextFlags_EnterReturnsTrue))
        ErrorBoundary::Run([&] { options.Write(option, value); });
}

// Acts only when ImGui's wish and the present owner disagree, so a focus held by someone else is
// not cleared while no field is edited.
void DebugPanel::FollowTextInput() {
    const Handle<IKeyboardHandler> focus = Input::keyboardFocus();
    const bool ours = focus && &*focus == this;
    if (ImGui::GetIO().WantTextInput && !ours)
        Input::keyboardFocus(Handle<IKeyboardHandler>(this));
    else if (!ImGui::GetIO().WantTextInput && ours)
        Input::keyboardFocus(nullptr);
}

// Positions count from the bottom, the window's edges from the top. On a screen 1920 high, y 1900
// lies 20 from the top, inside a window that starts at 12. Before the first frame the rectangle is
// empty and covers nothing.
bool DebugPanel::Covers(Vector2 position) const {
    const float fromTop = static_cast<float>(Screen::Instance().height) - position.y;
    return _open && position.x >= _left && position.x < _right && fromTop >= _top && fromTop < _bottom;
}

void DebugPanel::OnPointer(PointerAction action, Vector2 position) {
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    if (action == PointerAction::Wheel) {
        // For the wheel, position carries the amount scrolled and not a place, so it must not
        // reach MousePos.
        _wheel += position.y;
        return;
    }
    if (action == PointerAction::Press || action == PointerAction::Move)
        io.MousePos = ImVec2(position.x, static_cast<float>(Screen::Instance().height) - position.y);
    if (action == PointerAction::Press) {
        _buttonDown = true;
        _releaseWaits = false;
    } else if (action == PointerAction::Release || action == PointerAction::Cancel) {
        // A press that no frame has seen yet is kept down for one.
        if (_buttonDown && !io.MouseDown[0])
            _releaseWaits = true;
        else
            _buttonDown = false;
    }
}

// ImGui expects a terminated string, which a string_view does not promise, hence the copy.
void DebugPanel::OnText(std::string_view utf8) {
    ImGui::SetCurrentContext(_context);
    ImGui::GetIO().AddInputCharactersUTF8(std::string(utf8).c_str());
}

void DebugPanel::OnKey(EditKey key) {
    ImGui::SetCurrentContext(_context);
    for (size_t i = 0; i < std::size(KeyMap); ++i)
        if (KeyMap[i].first == key)
            ImGui::GetIO().KeysDown[i] = true;
}

// Stays true after closing until Paint has run once more, so that the panel's last picture gets
// cleared away.
bool DebugPanel::Changed() const {
    return _open || _drawnOpen;
}

void DebugPanel::Paint(Vector2Int targetSize, Vector2Int corner) {
    _drawnOpen = _open;
    // Null also when the panel is open but has not yet completed a frame.
    ImDrawData* const drawn = _open ? ImGui::GetDrawData() : nullptr;
    if (!drawn)
        return;
#ifdef PLYFOLD_PANEL_UNDRAWN
    static bool told = false;
    if (!std::exchange(told, true))
        Console::LogError("The debug panel cannot be drawn: this build lacks ImGui's GL back end.");
#else
    ImGui::SetCurrentContext(_context);
    // The back end starts at the first paint with something to draw, as it needs the graphics
    // context that OnCreated does without. After Release, the next such paint starts it again.
    if (!std::exchange(_rendererReady, true))
        ImGui_ImplOpenGL3_Init(GlslVersion);
    ImGui_ImplOpenGL3_NewFrame();
    // The frame may have been laid out before the font's texture existed, and the panel draws nothing else.
    for (ImDrawList* list : std::span(drawn->CmdLists, static_cast<size_t>(drawn->CmdListsCount)))
        for (ImDrawCmd& command : list->CmdBuffer)
            command.TextureId = ImGui::GetIO().Fonts->TexID;
    // The panel is laid out on the screen, which may lie inside a wider target.
    const float screenTop = static_cast<float>(targetSize.y - corner.y - Screen::Instance().height);
    // With a target 2000 high, a corner at (60, 20) and a screen 1920 high, screenTop is 60. The
    // display then starts at (-60, -60), which puts the panel's origin 60 pixels in from the left
    // and from the top.
    drawn->DisplayPos = ImVec2(static_cast<float>(-corner.x), -screenTop);
    drawn->DisplaySize = ImVec2(static_cast<float>(targetSize.x), static_cast<float>(targetSize.y));
    drawn->FramebufferScale = ImVec2(1, 1);
    ImGui_ImplOpenGL3_RenderDrawData(drawn);
#endif
}

// Does nothing if the panel was never drawn. Shutting down deletes GL objects, so the graphics
// context must still be current.
void DebugPanel::Release() {
#ifndef PLYFOLD_PANEL_UNDRAWN
    if (!std::exchange(_rendererReady, false))
        return;
    ImGui::SetCurrentContext(_context);
    ImGui_ImplOpenGL3_Shutdown();
#endif
}
