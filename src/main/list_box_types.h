#pragma once

#include "main/engine_text.h"
#include "map/type_list.h"

#include <QListWidget>

// A type list box as generation sees it: its rows and their selection are
// read from the widget at the moment generation asks.
class ListBoxTypes final : public TypeList {
public:
    explicit ListBoxTypes(const QListWidget& list) : List(list) {}

    int RowCount() const override { return List.count(); }
    bool IsSelected(int row) const override { return List.item(row)->isSelected(); }
    std::string RowText(int row) const override { return ToEngineText(List.item(row)->text()); }

private:
    const QListWidget& List;
};
