// The description of the menus and dialogs, and the page's ways into them.
#include "platform/access/accessible_view.h"

#include "platform/controls/detail/controls.h"
#include "platform/controls/dialog.h"
#include "platform/controls/message_box.h"
#include "platform/gui/detail/menu_tracking.h"
#include "platform/gui/detail/window_manager.h"
#include "platform/gui/menu.h"
#include "platform/gui/message.h"
#include "platform/gui/window.h"
#include "platform/help/detail/help_document.h"

#include <string_view>

namespace platform::access {

namespace {

using detail::ControlKind;

// A tab or line end inside a text would split its line.
std::string Flat(std::string_view text) {
    // Converted first: the bytes PageText adds are all 0x80 or higher, so the loop below touches
    // only characters of the original text.
    std::string out = PageText(text);
    for (char& c : out) {
        if (c == '\t' || c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return out;
}

char Flag(bool value) {
    return value ? '1' : '0';
}

// None gives an empty role, but DescribeWindow skips such windows before it asks.
std::string_view RoleOf(ControlKind kind) {
    switch (kind) {
    case ControlKind::PushButton:
        return "button";
    case ControlKind::CheckBox:
        return "checkbox";
    case ControlKind::RadioButton:
        return "radio";
    case ControlKind::GroupBox:
        return "group";
    case ControlKind::Edit:
        return "textbox";
    case ControlKind::Static:
        return "text";
    case ControlKind::None:
        break;
    }
    return "";
}

// Writes a line for each title, followed by the entries of its popup whether or not it is open,
// and at the end the highlighted place. Fields are separated by tabs.
void DescribeMenuBar(std::string& out) {
    const WindowHandle main = detail::MainWindow();
    const detail::WindowRecord* record = detail::FindWindow(main);
    const detail::MenuRecord* bar = record != nullptr ? detail::FindMenu(record->MenuBar) : nullptr;
    // Without a main window or a menu bar nothing is written.
    if (bar == nullptr) {
        return;
    }
    const int title = detail::HighlightedTitle(main);
    const int item = detail::HighlightedItem(main);
    int index = 0;
    for (const detail::MenuItem& entry : bar->Items) {
        // The flag needs a highlighted item as well as the title, so a title highlighted alone is
        // told as 0 here.
        out += "title\t" + std::to_string(index) + '\t' + Flag(index == title && item >= 0) + '\t' +
               Flat(entry.Text) + '\n';
        // Counted before the test for a popup, so that a title without one still takes its number.
        ++index;
        const detail::MenuRecord* popup = detail::FindMenu(entry.Popup);
        if (popup == nullptr) {
            continue;
        }
        for (const detail::MenuItem& choice : popup->Items) {
            if (choice.Separator) {
                out += "separator\n";
                continue;
            }
            out += "item\t" + std::to_string(choice.Command) + '\t' + Flag(choice.Enabled) + '\t' +
                   Flag(choice.Checkable) + '\t' + Flag(choice.Checked) + '\t' + Flat(choice.Text) + '\n';
        }
    }
    // Written only while a title is highlighted; with no item highlighted the item is given as 0.
    if (title >= 0) {
        out += "menu\t" + std::to_string(title) + '\t' + std::to_string(item < 0 ? 0 : item) + '\n';
    }
}

// The tests run in order and the first that fits decides the kind.
std::string_view KindOfWindow(WindowHandle window) {
    if (DialogNumberOf(window) >= 0) {
        return "dialog";
    }
    if (OpenMessageBox().Box == window) {
        return "alert";
    }
    if (detail::CurrentHelpView().Window == window) {
        return "help";
    }
    return "other";
}

// The viewer's lines are wrapped to its width; a reader wants them whole.
void DescribeHelp(const detail::HelpLayout& layout, std::string& out) {
    using Type = detail::HelpLine::Type;
    std::string_view role;
    std::string text;
    // Ends the text gathered so far and writes it as one line. With nothing gathered it writes
    // nothing, so it can be called at every break.
    const auto flush = [&] {
        if (!text.empty()) {
            out += "help\t" + std::string(role) + "\t0\t" + Flat(text) + '\n';
        }
        text.clear();
    };
    for (const detail::HelpLine& line : layout.Lines) {
        switch (line.Kind) {
        case Type::IndexHeading:
        case Type::Heading:
        case Type::IndexEntry:
            flush();
            // The index heading has the topic -1, while other headings and the entries carry their
            // topic's number.
            out += "help\t" + std::string(line.Kind == Type::IndexEntry ? "entry" : "heading") + '\t' +
                   std::to_string(line.Kind == Type::IndexHeading ? -1 : line.Topic) + '\t' +
                   Flat(line.Text) + '\n';
            break;
        case Type::ListItemStart:
            // A new item ends the one before it even when no blank line stands between them.
            flush();
            role = "item";
            text = line.Text;
            break;
        case Type::Text:
        case Type::ListItemMore:
            // The role is set only when a text begins. A continued line joins what is gathered:
            // "Place a" and "bet" become one paragraph "Place a bet".
            if (text.empty()) {
                role = line.Kind == Type::Text ? "paragraph" : "item";
            }
            text += (text.empty() ? "" : " ") + line.Text;
            break;
        case Type::Blank:
            flush();
            break;
        }
    }
    // The last text may have no blank line after it, and would be lost without this.
    flush();
}

void DescribeWindow(WindowHandle window, std::string& out) {
    // A modal window is one the main window waits on: the main window takes no input meanwhile.
    const bool modal = !detail::TakesInput(detail::MainWindow());
    out += "window\t" + std::to_string(window.Value) + '\t' + std::string(KindOfWindow(window)) + '\t' +
           Flag(modal) + '\t' + Flat(GetWindowText(window)) + '\n';
    // The message box draws its message itself: it is told as one text of no control.
    const MessageBoxShown box = OpenMessageBox();
    if (box.Box == window) {
        // Joins the box's lines into one sentence flow: "  Bet", "" and "over " become "Bet over",
        // as each line loses its outer blanks and an empty one adds no separator.
        std::string message;
        for (std::string_view line : box.Lines) {
            while (!line.empty() && line.front() == ' ') {
                line.remove_prefix(1);
            }
            while (!line.empty() && line.back() == ' ') {
                line.remove_suffix(1);
            }
            message += (message.empty() || line.empty() ? "" : " ") + std::string(line);
        }
        // The handle 0 marks it as no real control; it is told as enabled and not checked.
        out += "control\t0\ttext\t1\t0\t" + Flat(message) + '\n';
    }
    // Goes through the direct children in sibling order, which is the order the controls are told
    // in.
    for (WindowHandle c = FirstChild(window); c != 0; c = NextSibling(c)) {
        const ControlKind kind = detail::KindOfControl(c);
        const std::string text = GetWindowText(c);
        // Leaves out children that are no known control, hidden ones and static controls without
        // text.
        if (kind == ControlKind::None || !IsWindowVisible(c) ||
            (kind == ControlKind::Static && text.empty())) {
            continue;
        }
        const bool checkable = kind == ControlKind::CheckBox || kind == ControlKind::RadioButton;
        // GetCheck is called only for check boxes and radio buttons; other kinds are told as not
        // checked.
        out += "control\t" + std::to_string(c.Value) + '\t' + std::string(RoleOf(kind)) + '\t' +
               Flag(detail::TakesInput(c)) + '\t' + Flag(checkable && GetCheck(c) == 1) + '\t' + Flat(text) +
               '\n';
    }
    const detail::HelpView help = detail::CurrentHelpView();
    // The window can be the help viewer while it has no layout yet, so both are tested before the
    // layout is read.
    if (help.Window == window && help.Layout != nullptr) {
        DescribeHelp(*help.Layout, out);
    }
}

// A control of a shown window other than the main one.
bool IsShownControl(WindowHandle control) {
    // A top-level window is its own top, so the first comparison below rules out windows that are
    // not controls. The last test also refuses a control that takes no input.
    const WindowHandle top = detail::TopLevelOf(control);
    return control != top && top != detail::MainWindow() &&
           detail::KindOfControl(control) != ControlKind::None && detail::IsShown(control) &&
           detail::TakesInput(control);
}

} // namespace

// Reads each byte as one Latin-1 character and writes it as UTF-8. The byte 0xE9 becomes 0xC3
// 0xA9: its top two bits go into the first byte and its low six into the second. Text that is
// already UTF-8 would be encoded twice.
std::string PageText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Without the cast a byte from 0x80 up could be negative and pass the test for ASCII.
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x80) {
            out += c;
        } else {
            out += static_cast<char>(0xC0 | code >> 6);
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

// The menu bar comes first, then each shown top-level window but the main one, in the order
// TopWindowOrder gives, and the focus line always last.
std::string DescribeInterface() {
    std::string out;
    DescribeMenuBar(out);
    for (const WindowHandle window : detail::TopWindowOrder()) {
        if (window != detail::MainWindow() && detail::IsShown(window)) {
            DescribeWindow(window, out);
        }
    }
    out += "focus\t" + std::to_string(FocusWindow().Value) + '\n';
    return out;
}

// The state is checked at the time of the call, not when the menus were described. The request is
// dropped if the main window takes no input, a menu is open or the item is disabled.
void ChooseMenuItem(int command) {
    const WindowHandle main = detail::MainWindow();
    const detail::WindowRecord* record = detail::FindWindow(main);
    if (record == nullptr || record->MenuBar == 0 || !detail::TakesInput(main) || IsMenuOpen() ||
        !IsMenuItemEnabled(record->MenuBar, command)) {
        return;
    }
    PostCommand(main, command);
}

// Gives no point for a control that is not shown or takes no input, so a caller must test the
// result before clicking.
std::optional<Point> ControlClickPoint(WindowHandle control) {
    if (!IsShownControl(control)) {
        return std::nullopt;
    }
    const Rect client = WindowClientRect(control);
    // The middle of the client rectangle in whole pixels: edges at 0 and 25 give 12.
    return Point{(client.Left + client.Right) / 2, (client.Top + client.Bottom) / 2};
}

void FocusControl(WindowHandle control) {
    // The last test avoids setting the focus again on the control that already has it.
    if (IsShownControl(control) && detail::CanTakeFocus(control) && FocusWindow() != control) {
        SetFocus(control);
    }
}

} // namespace platform::access
