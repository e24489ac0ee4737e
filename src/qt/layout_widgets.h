#pragma once

#include <QString>

#include <map>

class QWidget;

// The widgets of the main window's layout table, each named (objectName)
// after its row or page.
using WidgetsByName = std::map<QString, QWidget*>;

// Makes every control and page of the table inside client, which stands for
// the window's client area, with its place, caption, look and focus order,
// and puts the focus in the first control.
WidgetsByName MakeLayoutWidgets(QWidget* client);
