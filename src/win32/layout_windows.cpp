#include "win32/layout_windows.h"

#include "form/main_form_layout.h"
#include "win32/drop_down.h"
#include "win32/notified_control.h"
#include "win32/picture_window.h"
#include "win32/tab_icons.h"

#include <commctrl.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace {

constexpr const char* PageClass = "TerrasowPage";
constexpr int FirstControlId = 100; // clear of IDOK and IDCANCEL, which Enter and Escape send

LRESULT CALLBACK PageProcedure(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    if (RouteNotification(message, wParam, lParam))
        return 0;
    return DefWindowProcA(page, message, wParam, lParam);
}

void RegisterPageClass() {
    WNDCLASSEXA page{};
    page.cbSize = sizeof page;
    page.lpfnWndProc = PageProcedure;
    page.hInstance = GetModuleHandleA(nullptr);
    page.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    page.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    page.lpszClassName = PageClass;
    // A second window registers nothing new.
    RegisterClassExA(&page);
}

// A group box holds its controls, but a button hands its children's
// notifications to no one.
LRESULT CALLBACK GroupBoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                   DWORD_PTR) {
    if (RouteNotification(message, wParam, lParam))
        return 0;
    return DefSubclassProc(box, message, wParam, lParam);
}

// Tab moves on from a memo, as from any control, and Escape does not close
// the memo's parent, as a multi-line edit otherwise makes it do: both keys
// are left to the window.
LRESULT CALLBACK MemoProcedure(HWND memo, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                               DWORD_PTR) {
    const LRESULT result = DefSubclassProc(memo, message, wParam, lParam);
    if (message == WM_GETDLGCODE && lParam) {
        const MSG& key = *reinterpret_cast<const MSG*>(lParam);
        if (key.message == WM_KEYDOWN && (key.wParam == VK_TAB || key.wParam == VK_ESCAPE))
            return result & ~(DLGC_WANTALLKEYS | DLGC_WANTTAB);
    }
    return result;
}

// The wheel turns a drop-down's rows only while it has the focus: a wheel
// turned over it on the way to somewhere else would change the region's
// theme, and with it the coverages typed. Unfocused, the wheel goes on to
// the parent, as over any control that does not scroll.
LRESULT CALLBACK DropDownProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                   DWORD_PTR) {
    if (message == WM_MOUSEWHEEL && GetFocus() != box)
        return DefWindowProcA(box, message, wParam, lParam);
    return DefSubclassProc(box, message, wParam, lParam);
}

struct Look {
    const char* Class;
    DWORD Style;
    DWORD ExStyle;
};

Look LookOf(const ControlLayout& layout) {
    switch (layout.Kind) {
    case ControlKind::Label:
        // A single line, centred in the label's height.
        return {"Static",
                static_cast<DWORD>(SS_CENTERIMAGE |
                                   (layout.Align == TextAlign::Right ? SS_RIGHT : SS_LEFT)),
                0};
    case ControlKind::Edit:
        return {"Edit", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case ControlKind::Memo:
        return {"Edit", WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL,
                WS_EX_CLIENTEDGE};
    case ControlKind::Button:
        return {"Button", WS_TABSTOP | BS_PUSHBUTTON, 0};
    case ControlKind::GroupBox:
        // Takes no focus; the focus goes on into its controls.
        return {"Button", BS_GROUPBOX, WS_EX_CONTROLPARENT};
    case ControlKind::ReportList:
        return {WC_LISTVIEWA, WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                WS_EX_CLIENTEDGE};
    case ControlKind::PageControl:
        return {WC_TABCONTROLA, WS_TABSTOP | TCS_HOTTRACK | TCS_MULTILINE, 0};
    case ControlKind::ListBox:
        // LBS_NOTIFY: the user's changes of the selection reach the form.
        return {"ListBox",
                WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_EXTENDEDSEL | LBS_NOINTEGRALHEIGHT,
                WS_EX_CLIENTEDGE};
    case ControlKind::Picture:
        return {PictureClass, 0, 0};
    case ControlKind::ComboBox:
        // A list that drops down, with no field to type in; its list scrolls
        // only if it cannot show every row.
        return {"ComboBox", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0};
    }
    throw std::logic_error("A control of no known kind");
}

HWND MakeWindow(const char* windowClass, const char* caption, DWORD style, DWORD exStyle,
                HWND parent, int id) {
    const HWND window = CreateWindowExA(
        exStyle, windowClass, caption, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
    if (!window)
        throw std::runtime_error(std::string("Cannot make a window of class ") + windowClass);
    return window;
}

void AddColumns(HWND list) {
    SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    int index = 0;
    for (const ColumnLayout& layout : RegionColumns()) {
        LVCOLUMNA column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.cx = layout.Width;
        column.pszText = const_cast<char*>(layout.Caption);
        SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(index++),
                     reinterpret_cast<LPARAM>(&column));
    }
}

// The pages are the tab control's siblings, laid over its display area.
void AddPages(HWND tabs, WindowsByName& windows, int& id) {
    int index = 0;
    for (const PageLayout& layout : SettingsPages()) {
        TCITEMA tab{};
        tab.mask = TCIF_TEXT | TCIF_IMAGE;
        tab.pszText = const_cast<char*>(layout.Caption);
        tab.iImage = TabIconIndex(layout.Icon);
        SendMessageA(tabs, TCM_INSERTITEMA, static_cast<WPARAM>(index),
                     reinterpret_cast<LPARAM>(&tab));
        const HWND page =
            MakeWindow(PageClass, layout.Caption, 0, WS_EX_CONTROLPARENT, GetParent(tabs), id++);
        if (index > 0)
            ShowWindow(page, SW_HIDE);
        windows[layout.Name] = page;
        ++index;
    }
}

HWND MakeControl(const ControlLayout& layout, HWND parent, WindowsByName& windows, int& id) {
    const Look look = LookOf(layout);
    const HWND window =
        MakeWindow(look.Class, layout.Caption, look.Style, look.ExStyle, parent, id++);
    switch (layout.Kind) {
    case ControlKind::Memo:
        // Descriptions may be longer than an edit's usual limit.
        SendMessageA(window, EM_SETLIMITTEXT, 0, 0);
        SetWindowSubclass(window, MemoProcedure, 0, 0);
        break;
    case ControlKind::GroupBox:
        SetWindowSubclass(window, GroupBoxProcedure, 0, 0);
        break;
    case ControlKind::ComboBox:
        SetWindowSubclass(window, DropDownProcedure, 0, 0);
        break;
    case ControlKind::ReportList:
        AddColumns(window);
        break;
    case ControlKind::PageControl:
        AddPages(window, windows, id);
        break;
    default:
        break;
    }
    return window;
}

// The focus moves among siblings in their order (the Z order), which is
// the table's focus order; a page control's pages come right after it, so
// that the focus goes on from the tabs into the page that shows. Labels
// come last.
void OrderSiblings(const std::string& parent, const WindowsByName& windows) {
    std::vector<const ControlLayout*> stops;
    for (const ControlLayout& layout : MainFormLayout())
        if (parent == layout.Parent && layout.TabOrder != NoTabStop)
            stops.push_back(&layout);
    std::ranges::sort(stops, {}, &ControlLayout::TabOrder);
    HWND after = HWND_TOP;
    const auto follow = [&after](HWND window) {
        SetWindowPos(window, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        after = window;
    };
    for (const ControlLayout* layout : stops) {
        follow(windows.at(layout->Name));
        if (layout->Kind == ControlKind::PageControl)
            for (const PageLayout& page : SettingsPages())
                follow(windows.at(page.Name));
    }
}

// The tab control lays its display area under the page that shows: its own
// window leaves that area out, so that it never paints over the page, which
// sits below it in the focus order and so below it on the screen.
void PlacePages(HWND tabs, const WindowsByName& windows) {
    RECT whole;
    GetClientRect(tabs, &whole);
    RECT area = whole;
    SendMessageA(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    const HRGN outside = CreateRectRgnIndirect(&whole);
    const HRGN display = CreateRectRgnIndirect(&area);
    CombineRgn(outside, outside, display, RGN_DIFF);
    DeleteObject(display);
    SetWindowRgn(tabs, outside, TRUE); // the window owns the region from here on
    MapWindowPoints(tabs, GetParent(tabs), reinterpret_cast<POINT*>(&area), 2);
    for (const PageLayout& page : SettingsPages())
        SetWindowPos(windows.at(page.Name), nullptr, area.left, area.top, area.right - area.left,
                     area.bottom - area.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

int Scaled(int length, int dpi) {
    return MulDiv(length, dpi, 96);
}

WindowsByName MakeLayoutWindows(HWND window) {
    RegisterPageClass();
    RegisterPictureClass();
    WindowsByName windows;
    int id = FirstControlId;
    for (const ControlLayout& layout : MainFormLayout()) {
        const HWND parent = *layout.Parent ? windows.at(layout.Parent) : window;
        windows[layout.Name] = MakeControl(layout, parent, windows, id);
    }
    OrderSiblings("", windows);
    for (const ControlLayout& layout : MainFormLayout())
        if (layout.Kind == ControlKind::GroupBox)
            OrderSiblings(layout.Name, windows);
    for (const PageLayout& page : SettingsPages())
        OrderSiblings(page.Name, windows);
    return windows;
}

void PlaceLayoutWindows(const WindowsByName& windows, int dpi, HFONT font) {
    for (const ControlLayout& layout : MainFormLayout()) {
        const HWND window = windows.at(layout.Name);
        // Places on the window itself lie inside its margin.
        const int offset = *layout.Parent ? 0 : MainFormMargin;
        const ControlPlace& place = layout.Place;
        const int left = Scaled(offset + place.Left, dpi);
        const int top = Scaled(offset + place.Top, dpi);
        SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        SetWindowPos(
            window, nullptr, left, top, Scaled(offset + place.Left + place.Width, dpi) - left,
            Scaled(offset + place.Top + place.Height, dpi) - top, SWP_NOZORDER | SWP_NOACTIVATE);
        if (layout.Kind == ControlKind::ComboBox) {
            // Its font has just set the height it shows closed.
            SetClosedHeight(window, Scaled(offset + place.Top + place.Height, dpi) - top);
            FitDropDownToRows(window);
        }
        if (layout.Kind == ControlKind::ReportList) {
            int column = 0;
            for (const ColumnLayout& columnLayout : RegionColumns())
                SendMessageA(window, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column++),
                             Scaled(columnLayout.Width, dpi));
        }
        if (layout.Kind == ControlKind::PageControl) {
            // Half the usual room around each tab's picture and caption, so
            // that the four tabs fit in one row, as they did in fonts of old.
            SendMessageA(window, TCM_SETPADDING, 0, MAKELPARAM(Scaled(3, dpi), Scaled(3, dpi)));
            SetTabIcons(window, dpi);
            PlacePages(window, windows);
        }
    }
    for (const auto& [name, window] : windows)
        InvalidateRect(window, nullptr, TRUE);
}
