#include "qt/layout_widgets.h"

#include "form/main_form_layout.h"
#include "qt/tab_icons.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace {

QRect Place(const ControlPlace& place) {
    return {place.Left, place.Top, place.Width, place.Height};
}

// Tighter tab padding than the style's, so that the four tabs fit in one
// row: Qt cannot wrap tabs onto a second row, and scroll buttons would hide
// the pages the user needs.
class CompactTabs final : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace)
            return 12;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// The wheel turns a drop-down's rows only while it has the focus: a wheel
// turned over it on the way to somewhere else would change the region's
// theme, and with it the coverages typed.
class WheelOnlyWithFocus final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        return event->type() == QEvent::Wheel && !static_cast<QWidget*>(watched)->hasFocus();
    }
};

QIcon Icon(TabIcon icon) {
    switch (icon) {
    case TabIcon::Rock:
        return RockIcon();
    case TabIcon::Tree:
        return TreeIcon();
    case TabIcon::Grass:
        return GrassIcon();
    case TabIcon::None:
        break;
    }
    return {};
}

void AddPages(QTabWidget* pages, WidgetsByName& widgets) {
    pages->setIconSize({16, 16});
    auto* style = new CompactTabs;
    style->setParent(pages);
    pages->tabBar()->setStyle(style);
    for (const PageLayout& layout : SettingsPages()) {
        auto* page = new QWidget;
        page->setObjectName(QLatin1String(layout.Name));
        pages->addTab(page, Icon(layout.Icon), QLatin1String(layout.Caption));
        widgets[page->objectName()] = page;
    }
}

void SetUpReportList(QTreeWidget* list) {
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->header()->setStretchLastSection(false);
    QStringList captions;
    for (const ColumnLayout& column : RegionColumns())
        captions << QLatin1String(column.Caption);
    list->setColumnCount(static_cast<int>(captions.size()));
    list->setHeaderLabels(captions);
    for (int column = 0; column < list->columnCount(); ++column)
        list->setColumnWidth(column, RegionColumns()[static_cast<std::size_t>(column)].Width);
}

QWidget* MakeWidget(const ControlLayout& layout, QWidget* parent, WidgetsByName& widgets) {
    const QString caption = QLatin1String(layout.Caption);
    switch (layout.Kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(caption, parent);
        label->setAlignment((layout.Align == TextAlign::Right ? Qt::AlignRight : Qt::AlignLeft) |
                            Qt::AlignVCenter);
        return label;
    }
    case ControlKind::Edit:
        return new QLineEdit(parent);
    case ControlKind::Memo: {
        auto* memo = new QPlainTextEdit(parent);
        memo->setTabChangesFocus(true);
        return memo;
    }
    case ControlKind::Button: {
        auto* button = new QPushButton(caption, parent);
        // Enter in an edit presses no button.
        button->setAutoDefault(false);
        return button;
    }
    case ControlKind::GroupBox:
        return new QGroupBox(caption, parent);
    case ControlKind::ReportList: {
        auto* list = new QTreeWidget(parent);
        SetUpReportList(list);
        return list;
    }
    case ControlKind::PageControl: {
        auto* pages = new QTabWidget(parent);
        AddPages(pages, widgets);
        return pages;
    }
    case ControlKind::ListBox: {
        auto* list = new QListWidget(parent);
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        return list;
    }
    case ControlKind::ComboBox: {
        // Not editable: the user picks a row and types none. The wheel
        // gives it no focus.
        auto* box = new QComboBox(parent);
        box->setFocusPolicy(Qt::StrongFocus);
        box->installEventFilter(new WheelOnlyWithFocus(box));
        return box;
    }
    case ControlKind::Picture: {
        // A label takes no focus, and its ground is the window's.
        auto* picture = new QLabel(parent);
        picture->setAlignment(Qt::AlignCenter);
        return picture;
    }
    }
    return nullptr;
}

// The focusable controls of one parent in their focus order, with a group
// box's own controls in its place, and every page's after the page control.
std::vector<QWidget*> FocusOrder(const QString& parent, const WidgetsByName& widgets) {
    std::vector<const ControlLayout*> layouts;
    for (const ControlLayout& layout : MainFormLayout())
        if (parent == QLatin1String(layout.Parent) && layout.TabOrder != NoTabStop)
            layouts.push_back(&layout);
    std::ranges::sort(layouts, {}, &ControlLayout::TabOrder);
    std::vector<QWidget*> order;
    for (const ControlLayout* layout : layouts) {
        if (layout->Kind == ControlKind::GroupBox) {
            std::ranges::copy(FocusOrder(QLatin1String(layout->Name), widgets),
                              std::back_inserter(order));
            continue;
        }
        order.push_back(widgets.at(QLatin1String(layout->Name)));
        if (layout->Kind == ControlKind::PageControl)
            for (const PageLayout& page : SettingsPages())
                std::ranges::copy(FocusOrder(QLatin1String(page.Name), widgets),
                                  std::back_inserter(order));
    }
    return order;
}

void ChainFocus(const std::vector<QWidget*>& order) {
    for (std::size_t next = 1; next < order.size(); ++next)
        QWidget::setTabOrder(order[next - 1], order[next]);
}

} // namespace

WidgetsByName MakeLayoutWidgets(QWidget* client) {
    WidgetsByName widgets;
    for (const ControlLayout& layout : MainFormLayout()) {
        const QString parent = QLatin1String(layout.Parent);
        QWidget* widget =
            MakeWidget(layout, parent.isEmpty() ? client : widgets.at(parent), widgets);
        widget->setObjectName(QLatin1String(layout.Name));
        widget->setGeometry(Place(layout.Place));
        widgets[widget->objectName()] = widget;
    }
    // One chain through every page: Tab skips the hidden pages' controls, so
    // it goes from the page control into the page in front and on from its
    // last control to the controls after the page control.
    const std::vector<QWidget*> window = FocusOrder({}, widgets);
    ChainFocus(window);
    window.front()->setFocus();
    return widgets;
}
