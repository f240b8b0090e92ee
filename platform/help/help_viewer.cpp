// The help viewer: a window of its own with the topic index, the topics and a scroll bar.
#include "platform/help/help_viewer.h"

#include "platform/controls/detail/control_drawing.h"
#include "platform/core/detail/file_bytes.h"
#include "platform/gui/detail/message_queue.h"
#include "platform/gui/message.h"
#include "platform/gui/window.h"
#include "platform/help/detail/help_document.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <system_error>

namespace platform {

namespace {

// Shows a help file in a single window that is reused from one OpenHelp to the next. OpenHelp
// loads the document into the shared Viewer, creates the window if there is none, and paints;
// afterwards ViewerProcedure turns keys, wheel and pointer into a new top line. Nearly all paths
// go through Measure, which lays the text out again when the width has changed and limits the top
// line, so positions are read after it. ScrollTo then stores the line and repaints at once.
// Destroying the window resets the shared state.
constexpr Rect ViewerPlace{328, 40, 636, 472}; // over the right of the table, below its menu bar
constexpr int ScrollBarWidth = 17;
constexpr int TextLeft = 8;
constexpr int TextRight = 6;
constexpr int TextTop = 6;
constexpr int WheelLines = 3;
constexpr Colour HeadingColour{0, 0, 128};
constexpr Colour LinkColour{0, 128, 0};

// The state of the one viewer. Layout is derived from Document and holds for LayoutWidth alone;
// whoever replaces Document must set LayoutWidth back to -1.
struct Viewer {
    WindowHandle Window = 0;
    detail::HelpDocument Document;
    detail::HelpLayout Layout;
    int LayoutWidth = -1;
    int TopLine = 0;
    int SelectedTopic = -1; // the index entry chosen last, by Tab or a click
    bool DraggingThumb = false;
    int ThumbGrip = 0; // where in the thumb the pointer took hold
};

Viewer& TheViewer() {
    static Viewer viewer;
    return viewer;
}

// Worked out at the first call and kept: the program's directory, or the current one when there is
// no backend or it names none. Returned by reference so that SetHelpDirectory can overwrite it.
std::filesystem::path& HelpDirectory() {
    static std::filesystem::path directory = [] {
        Backend* backend = detail::InstalledBackend();
        std::filesystem::path program = backend != nullptr ? backend->ProgramDirectory() : "";
        std::error_code error;
        return program.empty() ? std::filesystem::current_path(error) : program;
    }();
    return directory;
}

int LineHeight() {
    const TextMetrics metrics = SystemFontMetrics();
    return metrics.Height + metrics.ExternalLeading;
}

// A document of one topic, the paragraphs given: what the viewer shows for a file it cannot show.
detail::HelpDocument Notice(std::initializer_list<std::string> paragraphs) {
    detail::HelpTopic topic;
    for (const std::string& paragraph : paragraphs) {
        topic.Blocks.push_back({detail::HelpBlock::Type::Paragraph, detail::Latin1FromUtf8(paragraph)});
    }
    return {{topic}};
}

// Failure comes back as a document too, so the viewer shows the reason and the path in place of
// the text, and callers need no error case.
detail::HelpDocument LoadDocument(const std::filesystem::path& path, std::string_view fileName) {
    const detail::FileBytes file = detail::ReadFileBytes(path, detail::MaxHelpFileBytes);
    if (file.Content) {
        return detail::ParseHelpText(*file.Content);
    }
    const std::string name = "\"" + std::string(fileName) + "\"";
    if (file.TooLarge) {
        return Notice({"The help file " + name + " is too large to show: it is over " +
                           std::to_string(detail::MaxHelpFileBytes >> 20) + " MiB.",
                       "It is " + path.string() + "."});
    }
    return Notice({"Cannot open the help file " + name + ".", "It was looked for as " + path.string() + "."});
}

// The parts of the window in client pixels, worked out anew by Measure for each use and not
// stored.
struct Geometry {
    Rect Text;
    Rect Bar;
    Rect Up;
    Rect Down;
    Rect Thumb; // empty when everything fits
    int Rows = 1;
    int MaxTop = 0;
};

// Besides measuring, this changes the viewer: it may rebuild Layout and it pulls TopLine into
// range. With a height of 400, lines of 16 pixels and 100 lines of text, Rows is 24, MaxTop is 76
// and the thumb has a track of 349 pixels.
Geometry Measure(Viewer& viewer) {
    const Size size = ClientSize(viewer.Window);
    Geometry g;
    g.Text = {0, 0, std::max(0, size.Width - ScrollBarWidth), size.Height};
    g.Bar = {g.Text.Right, 0, size.Width, size.Height};
    const int textWidth = std::max(1, g.Text.Width() - TextLeft - TextRight);
    // The width here is at least 1, so a LayoutWidth of -1 never matches and forces a new layout.
    if (textWidth != viewer.LayoutWidth) {
        viewer.Layout = detail::LayoutHelp(viewer.Document, textWidth, TextWidth);
        viewer.LayoutWidth = textWidth;
    }
    g.Rows = std::max(1, (size.Height - TextTop) / LineHeight());
    g.MaxTop = std::max(0, static_cast<int>(viewer.Layout.Lines.size()) - g.Rows);
    viewer.TopLine = std::clamp(viewer.TopLine, 0, g.MaxTop);
    // In a very low window the arrows shrink to half the height each, so they do not overlap.
    const int arrow = std::min(ScrollBarWidth, size.Height / 2);
    g.Up = {g.Bar.Left, 0, g.Bar.Right, arrow};
    g.Down = {g.Bar.Left, size.Height - arrow, g.Bar.Right, size.Height};
    const int track = g.Down.Top - g.Up.Bottom - ScrollBarWidth;
    // Without room for the thumb it stays empty, and the bar is drawn as if nothing scrolled; keys
    // and wheel still work.
    if (g.MaxTop > 0 && track >= 0) {
        const int top = g.Up.Bottom + detail::ThumbOffset(track, viewer.TopLine, g.MaxTop);
        g.Thumb = {g.Bar.Left, top, g.Bar.Right, top + ScrollBarWidth};
    }
    return g;
}

void DrawRaisedBox(SurfaceHandle surface, Rect box) {
    FillRect(surface, box, detail::FaceColour);
    detail::DrawFrame(surface, box, detail::InkColour);
    detail::DrawBevel(surface, {box.Left + 1, box.Top + 1, box.Right - 1, box.Bottom - 1},
                      detail::HighlightColour, detail::ShadowColour, 1);
}

void DrawArrow(SurfaceHandle surface, Rect box, bool up, bool enabled) {
    DrawRaisedBox(surface, box);
    const Colour colour = enabled ? detail::InkColour : detail::ShadowColour;
    const int middle = (box.Left + box.Right) / 2;
    // The head is four rows, 1, 3, 5 and 7 pixels wide from the tip, and a stem of 3 by 3 pixels
    // joins its widest row. The tip lies 3 pixels from the middle of the box, on the side the
    // arrow points to.
    const int tip = (box.Top + box.Bottom) / 2 + (up ? -3 : 3);
    for (int row = 0; row < 4; ++row) {
        const int y = up ? tip + row : tip - row;
        FillRect(surface, {middle - row, y, middle + row + 1, y + 1}, colour);
    }
    const int stemTop = up ? tip + 4 : tip - 6;
    FillRect(surface, {middle - 1, stemTop, middle + 2, stemTop + 3}, colour);
}

void DrawScrollBar(SurfaceHandle surface, const Geometry& g) {
    FillRect(surface, g.Bar, detail::FaceColour);
    FillRect(surface, {g.Bar.Left, 0, g.Bar.Left + 1, g.Bar.Bottom}, detail::InkColour);
    const bool scrolls = !g.Thumb.Empty();
    DrawArrow(surface, g.Up, true, scrolls);
    DrawArrow(surface, g.Down, false, scrolls);
    if (scrolls) {
        DrawRaisedBox(surface, g.Thumb);
    }
}

void DrawHelpLine(SurfaceHandle surface, const detail::HelpLine& line, int y, bool selected) {
    using Type = detail::HelpLine::Type;
    const int x = TextLeft + line.Indent;
    const int fontHeight = SystemFontMetrics().Height;
    Colour colour = detail::InkColour;
    switch (line.Kind) {
    case Type::Blank:
        return;
    case Type::IndexHeading:
    case Type::Heading:
        colour = HeadingColour;
        break;
    case Type::IndexEntry: {
        colour = LinkColour;
        const int width = TextWidth(line.Text);
        // The background has to come before the underline and the text, which are then drawn over
        // it in the highlight colour.
        if (selected) {
            FillRect(surface, {x - 2, y, x + width + 2, y + fontHeight}, detail::SelectionColour);
            colour = detail::HighlightColour;
        }
        FillRect(surface, {x, y + fontHeight - 1, x + width, y + fontHeight}, colour);
        break;
    }
    // The bullet stands in the space the indent leaves free. Continuation lines have a kind of
    // their own and so get none.
    case Type::ListItemStart:
        detail::DrawArt(surface, TextLeft + 2, y + fontHeight / 2 - 2, {".KK.", "KKKK", "KKKK", ".KK."},
                        {{'K', detail::InkColour}});
        break;
    default:
        break;
    }
    SetTextColour(surface, colour);
    DrawText(surface, x, y, line.Text);
}

void PaintViewer(Viewer& viewer) {
    const Geometry g = Measure(viewer);
    const Size size = ClientSize(viewer.Window);
    detail::Canvas canvas(size);
    const SurfaceHandle surface = canvas.Surface();
    FillRect(surface, g.Text, detail::WindowColour);
    const auto& lines = viewer.Layout.Lines;
    // One row more than fits whole, for the line cut off at the bottom: at a height of 400, 24
    // rows of 16 end at 390 and the next shows its top 10 pixels.
    for (int row = 0; row <= g.Rows; ++row) {
        const int index = viewer.TopLine + row;
        if (index >= static_cast<int>(lines.size())) {
            break;
        }
        const detail::HelpLine& line = lines[index];
        const bool selected =
            line.Kind == detail::HelpLine::Type::IndexEntry && line.Topic == viewer.SelectedTopic;
        DrawHelpLine(surface, line, TextTop + row * LineHeight(), selected);
    }
    // Drawn after the text, so the bar covers whatever runs past the right edge of the text area.
    DrawScrollBar(surface, g);
    canvas.CopyTo(viewer.Window);
}

// Callers may pass a line out of range, such as -1 from Up at the top; it is limited here.
void ScrollTo(Viewer& viewer, int topLine) {
    viewer.TopLine = std::clamp(topLine, 0, Measure(viewer).MaxTop);
    PaintViewer(viewer);
}

// Measures first, because TopicLine must belong to the current width. The -1 of no selection does
// nothing, so Enter is harmless before a topic is chosen.
void JumpToTopic(Viewer& viewer, int topic) {
    Measure(viewer);
    if (topic >= 0 && topic < static_cast<int>(viewer.Layout.TopicLine.size())) {
        ScrollTo(viewer, viewer.Layout.TopicLine[topic]);
    }
}

// The index entries, by topic, in the order they are listed.
std::vector<int> IndexTopics(const Viewer& viewer) {
    std::vector<int> topics;
    // A long title wraps into several index lines with the same topic, which must count as one
    // stop for Tab.
    for (const detail::HelpLine& line : viewer.Layout.Lines) {
        if (line.Kind == detail::HelpLine::Type::IndexEntry &&
            std::find(topics.begin(), topics.end(), line.Topic) == topics.end()) {
            topics.push_back(line.Topic);
        }
    }
    return topics;
}

void MoveSelection(Viewer& viewer, bool backwards) {
    Measure(viewer);
    const std::vector<int> topics = IndexTopics(viewer);
    if (topics.empty()) {
        return;
    }
    const auto at = std::find(topics.begin(), topics.end(), viewer.SelectedTopic);
    const int count = static_cast<int>(topics.size());
    // Adding count - 1 steps back without a negative remainder: with 3 topics, going back from 0
    // gives (0 + 2) % 3 = 2. With nothing selected, Tab starts at the first entry and Shift+Tab at
    // the last.
    int index = at == topics.end()
                    ? (backwards ? count - 1 : 0)
                    : (static_cast<int>(at - topics.begin()) + (backwards ? count - 1 : 1)) % count;
    viewer.SelectedTopic = topics[index];
    ScrollTo(viewer, 0); // the index stands at the top
}

void HandleKey(Viewer& viewer, const Message& message) {
    const Geometry g = Measure(viewer);
    switch (message.KeyCode) {
    case Key::Up:
        ScrollTo(viewer, viewer.TopLine - 1);
        break;
    case Key::Down:
        ScrollTo(viewer, viewer.TopLine + 1);
        break;
    case Key::PageUp:
        ScrollTo(viewer, viewer.TopLine - g.Rows);
        break;
    case Key::PageDown:
        ScrollTo(viewer, viewer.TopLine + g.Rows);
        break;
    case Key::Home:
    case Key::Backspace:
        ScrollTo(viewer, 0);
        break;
    case Key::End:
        ScrollTo(viewer, g.MaxTop);
        break;
    case Key::Tab:
        MoveSelection(viewer, (message.Modifiers & Modifier::Shift) != 0);
        break;
    case Key::Enter:
        JumpToTopic(viewer, viewer.SelectedTopic);
        break;
    case Key::Escape:
        DestroyWindow(viewer.Window);
        break;
    default:
        DefaultWindowProcedure(message);
        break;
    }
}

void HandlePress(Viewer& viewer, const Message& message) {
    const Geometry g = Measure(viewer);
    const Point p = message.Position;
    if (g.Bar.Contains(p)) {
        if (g.Up.Contains(p)) {
            ScrollTo(viewer, viewer.TopLine - 1);
        } else if (g.Down.Contains(p)) {
            ScrollTo(viewer, viewer.TopLine + 1);
        } else if (!g.Thumb.Empty() && g.Thumb.Contains(p)) {
            viewer.DraggingThumb = true;
            // Remembering the grip keeps the thumb from jumping so that its top meets the pointer.
            // The capture is there so that the drag goes on when the pointer leaves the window.
            viewer.ThumbGrip = p.Y - g.Thumb.Top;
            SetCapture(viewer.Window);
        } else if (!g.Thumb.Empty()) {
            // A press on the bare track turns a page towards the pointer.
            ScrollTo(viewer, viewer.TopLine + (p.Y < g.Thumb.Top ? -g.Rows : g.Rows));
        }
        return;
    }
    const int row = (p.Y - TextTop) / LineHeight();
    const int index = viewer.TopLine + row;
    // The check of Y is needed as well as the row: division rounds towards zero, so a press in the
    // top margin would otherwise count as row 0.
    if (p.Y < TextTop || index >= static_cast<int>(viewer.Layout.Lines.size())) {
        return;
    }
    const detail::HelpLine& line = viewer.Layout.Lines[index];
    const int x = TextLeft + line.Indent;
    // Only the title's own width is a link; the blank space to its right is not.
    if (line.Kind == detail::HelpLine::Type::IndexEntry && p.X >= x && p.X < x + TextWidth(line.Text)) {
        viewer.SelectedTopic = line.Topic;
        JumpToTopic(viewer, line.Topic);
    }
}

void DragThumb(Viewer& viewer, const Message& message) {
    const Geometry g = Measure(viewer);
    // Must be the same track as in Measure, or the thumb would drift from the pointer. With the up
    // arrow ending at 17, a grip of 5 and the pointer at 196, the offset is 174.
    const int track = g.Down.Top - g.Up.Bottom - ScrollBarWidth;
    if (track <= 0) {
        return;
    }
    const int offset = message.Position.Y - viewer.ThumbGrip - g.Up.Bottom;
    ScrollTo(viewer, detail::TopLineAtThumb(offset, track, g.MaxTop));
}

void ViewerProcedure(const Message& message) {
    Viewer& viewer = TheViewer();
    // viewer.Window is still 0 until CreateTopWindow returns, and again after a reset, so messages
    // for the window at such times get the default handling.
    if (message.Window != viewer.Window) {
        DefaultWindowProcedure(message);
        return;
    }
    switch (message.Kind) {
    case MessageKind::Paint:
        PaintViewer(viewer);
        break;
    case MessageKind::KeyDown:
        HandleKey(viewer, message);
        break;
    case MessageKind::Wheel:
        ScrollTo(viewer, viewer.TopLine - message.WheelDelta * WheelLines);
        break;
    case MessageKind::ButtonDown:
    // The second press of a double click counts as a press, so quick clicks on an arrow scroll a
    // line each.
    case MessageKind::DoubleClick:
        if (message.NonClient) {
            DefaultWindowProcedure(message);
        } else if (message.ChangedButton == Button::Left) {
            HandlePress(viewer, message);
        }
        break;
    case MessageKind::PointerMove:
        if (viewer.DraggingThumb) {
            DragThumb(viewer, message);
        }
        break;
    case MessageKind::ButtonUp:
        if (viewer.DraggingThumb && message.ChangedButton == Button::Left) {
            viewer.DraggingThumb = false;
            ReleaseCapture();
        }
        break;
    case MessageKind::CloseRequest:
        DestroyWindow(viewer.Window);
        break;
    case MessageKind::Destroy:
        // Clears the handle, so the next OpenHelp makes a new window, and frees the document and
        // its layout.
        viewer = Viewer{};
        break;
    default:
        DefaultWindowProcedure(message);
        break;
    }
}

} // namespace

void OpenHelp(std::string_view fileName, WindowHandle owner) {
    std::filesystem::path path(fileName);
    // A bare file name is looked up in the help directory; a name with a directory part is used as
    // given.
    if (!path.has_parent_path()) {
        path = HelpDirectory() / path;
    }
    Viewer& viewer = TheViewer();
    viewer.Document = LoadDocument(path, fileName);
    // The new document may meet the same window width, and without this Measure would keep the old
    // document's lines.
    viewer.LayoutWidth = -1;
    viewer.TopLine = 0;
    viewer.SelectedTopic = -1;
    // An open window is kept, with its caption and place, and just shows the new document.
    // WindowExists covers a window that went away without this viewer being reset.
    if (viewer.Window == 0 || !WindowExists(viewer.Window)) {
        const std::string ownerCaption = GetWindowText(owner);
        const std::string caption = ownerCaption.empty() ? "Help" : ownerCaption + " Help";
        TopWindowOptions options;
        options.Caption = caption;
        options.Outer = ViewerPlace;
        options.Style =
            WindowStyle::Popup | WindowStyle::Caption | WindowStyle::SystemMenu | WindowStyle::Visible;
        options.Procedure = ViewerProcedure;
        viewer.Window = CreateTopWindow(options);
        if (viewer.Window == 0) {
            return;
        }
    }
    BringToFront(viewer.Window);
    PaintViewer(viewer);
}

void SetHelpDirectory(const std::filesystem::path& directory) {
    HelpDirectory() = directory;
}

} // namespace platform

namespace platform::detail {

// Layout points into the shared viewer, so its lines change with the next layout and are gone
// after a reset. Measuring first makes TopLine and the lines match the window's present size.
HelpView CurrentHelpView() {
    Viewer& viewer = TheViewer();
    if (viewer.Window == 0 || !WindowExists(viewer.Window)) {
        return {};
    }
    Measure(viewer);
    return {viewer.Window, viewer.TopLine, &viewer.Layout};
}

void ResetHelpViewer() {
    // The window is not destroyed; with the handle back at 0, its later messages go to the default
    // procedure.
    TheViewer() = Viewer{};
}

int ThumbOffset(int track, int topLine, int maxTop) {
    if (maxTop <= 0 || track <= 0) {
        return 0;
    }
    const std::int64_t top = std::clamp(topLine, 0, maxTop);
    return static_cast<int>(std::int64_t{track} * top / maxTop);
}

int TopLineAtThumb(int offset, int track, int maxTop) {
    if (maxTop <= 0 || track <= 0) {
        return 0;
    }
    const std::int64_t along = std::clamp(offset, 0, track);
    // Half the track is added to round to the nearest line, which makes up for ThumbOffset
    // rounding down: offset 174 on a track of 349 gives (174 * 76 + 174) / 349 = 38 again.
    return static_cast<int>((along * maxTop + track / 2) / track);
}

} // namespace platform::detail
