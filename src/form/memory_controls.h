#pragma once

#include "form/controls.h"
#include "form/main_form_controls.h"
#include "map/type_list.h"

#include <array>
#include <string>
#include <vector>

// Controls held in memory, for a form with no window: the command line runs
// one, and the tests drive one. They keep the events' contract of
// form/controls.h, so setting a text here is typing it there.

class MemoryEdit final : public EditControl {
public:
    std::string Text() const override { return Value; }
    void SetText(const std::string& text) override;

private:
    std::string Value;
};

class MemoryListBox final : public ListBoxControl {
public:
    int RowCount() const override { return Items.RowCount(); }
    bool IsSelected(int row) const override { return Items.IsSelected(row); }
    std::string RowText(int row) const override { return Items.RowText(row); }
    void SetRows(const std::vector<std::string>& rows) override;
    void SelectAll() override;
    void SelectNone() override;
    void SetSelected(int row, bool selected) override;
    // A click of the user's on a row: it changes the selection and runs
    // OnChange, as the window's list does.
    void UserSelect(int row, bool selected);

private:
    TypeSelection Items;
};

class MemoryComboBox final : public ComboBoxControl {
public:
    void SetRows(const std::vector<std::string>& rows) override;
    int SelectedRow() const override { return Selected; }
    void SelectRow(int row) override;

    // What the list holds, for those who look at it.
    const std::vector<std::string>& Rows() const { return Items; }

private:
    std::vector<std::string> Items;
    int Selected = -1;
};

// Keeps the last image it was given, for those who look at it.
class MemoryPicture final : public PictureControl {
public:
    void SetImage(const PreviewImage& image) override { Image = image; }
    int Side() const override { return 248; }

    PreviewImage Image;
};

class MemoryReportList final : public ReportListControl {
public:
    void Clear() override;
    void AddRow(const std::string& caption, const std::string& detail) override;
    void SetCell(int row, int column, const std::string& text) override;
    int SelectedRow() const override { return Selected; }
    void SelectRow(int row) override;

    // What the list shows, for those who look at it.
    int RowCount() const { return static_cast<int>(Rows.size()); }
    const std::string& Cell(int row, int column) const;

private:
    std::vector<std::array<std::string, 2>> Rows;
    int Selected = -1;
};

class MemoryPageControl final : public PageControl {
public:
    int Page() const override { return Current; }
    void SetPage(int page) override { Current = page; }

private:
    int Current = 0;
};

// One of each control the form needs, under the window's names.
struct MemoryFormControls {
    MemoryFormControls() = default;
    MemoryFormControls(const MemoryFormControls&) = delete;
    MemoryFormControls& operator=(const MemoryFormControls&) = delete;

    MainFormControls Controls();

    MemoryEdit edtPath, edtMapName, edtDisplayName, edtDescription, edtAuthor, edtCopyright;
    ButtonControl btnGenerate, btnReset, btnQuit;
    ButtonControl btnOpenSettings, btnSaveSettings;
    MemoryReportList lstRegions;
    MemoryPageControl pcSettings;
    MemoryEdit edtRegionName, edtRegionWidth, edtRegionHeight, edtRegionDescription;
    MemoryEdit edtWorldColumns, edtWorldRows;
    MemoryComboBox cbRegionTheme;
    MemoryPicture imgPreview;
    MemoryEdit edtSeed, edtClumping, edtSpacing, edtClearing, edtSizeVariation;
    MemoryEdit edtRelief, edtLevels, edtRamps, edtCliffHeight;
    ButtonControl btnNewSeed;
    MemoryEdit edtTreeCoverage, edtFoliageCoverage, edtRockCoverage;
    MemoryListBox lbTreeTypes, lbFoliageTypes, lbRockTypes;
    ButtonControl btnTreesSelectAll, btnTreesSelectNone, btnTreesSelectInvert;
    ButtonControl btnFoilageSelectAll, btnFoilageSelectNone, btnFoilageSelectInvert;
    ButtonControl btnRocksSelectAll, btnRocksSelectNone, btnRocksSelectInvert;
};
