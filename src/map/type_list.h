#pragma once

#include <string>
#include <vector>

// What generation needs of a list of object types the user picks from: its
// rows (display names) and which are selected, read at the moment of use.
// The window's list boxes and the command line each provide one.
class TypeList {
public:
    virtual ~TypeList() = default;
    virtual int RowCount() const = 0;
    virtual bool IsSelected(int row) const = 0;
    virtual std::string RowText(int row) const = 0;
};

// A type list held as plain data.
class TypeSelection final : public TypeList {
public:
    TypeSelection() = default;
    explicit TypeSelection(std::vector<std::string> rows, bool selected = true)
        : Rows(std::move(rows)), Selected(Rows.size(), selected) {}

    int RowCount() const override { return static_cast<int>(Rows.size()); }
    bool IsSelected(int row) const override { return Selected[static_cast<std::size_t>(row)]; }
    std::string RowText(int row) const override { return Rows[static_cast<std::size_t>(row)]; }

    std::vector<std::string> Rows;
    std::vector<bool> Selected;
};
