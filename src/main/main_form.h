#pragma once

#include "map/map.h"
#include "map/random_source.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class Clock;
class FileSystem;
class GuidSource;
class MessageBoxes;
class SettingsStore;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;

// The caption of the program's boxes and its name on the desktop.
inline constexpr const char* ApplicationTitle = "Terrasow";

// What the window draws on outside itself: the program passes the system's
// services, tests pass doubles. All must outlive the window.
struct MainFormServices {
    SettingsStore& Settings; // the default author and copyright, read at every reset
    GuidSource& Guids;
    Clock& Time;       // seeds every reset and times every run
    FileSystem& Files; // where maps are written
    MessageBoxes& Boxes;
    // The user's documents folder without a trailing separator; empty when unknown.
    std::function<std::string()> DocumentsFolder;
};

// The program's one window. The controls keep their map texts and type
// selections themselves; generation reads them as they stand when Generate
// is pressed. The region panel writes straight into the selected region of
// CurrentMap on every change.
//
// Every handler that fails shows its message in the error box and leaves
// what it did before the failure in place.
class TMainForm : public QWidget {
    Q_OBJECT

public:
    // Builds the window and runs its first reset; nothing is shown yet.
    explicit TMainForm(MainFormServices services, QWidget* parent = nullptr);
    ~TMainForm() override;

    void FormCreate();
    // A new default map, every control refilled from it, every type
    // selected, the first page in front, the random source reseeded.
    void ResetForm();

    void btnGenerateClick();
    void btnResetClick();
    void btnQuitClick();
    void edtMapNameChange();
    void lstRegionsChange();
    void edtRegionNameChange();
    void edtRegionDescriptionChange();
    void edtRockCoverageChange();
    void edtTreeCoverageChange();
    void edtFoliageCoverageChange();
    void btnRocksSelectAllClick();
    void btnRocksSelectNoneClick();
    void btnRocksSelectInvertClick();
    void btnTreesSelectAllClick();
    void btnTreesSelectNoneClick();
    void btnTreesSelectInvertClick();
    void btnFoilageSelectAllClick();
    void btnFoilageSelectNoneClick();
    void btnFoilageSelectInvertClick();

    std::unique_ptr<TMap> CurrentMap;
    RandomSource Random; // reseeded by every reset, drawn on by every run

    QLabel* Label5;
    QLineEdit* edtPath;
    QLabel* Label1;
    QLineEdit* edtMapName;
    QLabel* Label2;
    QLineEdit* edtDisplayName;
    QLabel* Label3;
    QPlainTextEdit* edtDescription;
    QLabel* Label4;
    QLineEdit* edtAuthor;
    QLabel* Label14;
    QLineEdit* edtCopyright;
    QPushButton* btnGenerate;
    QPushButton* btnReset;
    QPushButton* btnQuit;
    QGroupBox* GroupBox2;
    QTreeWidget* lstRegions;
    QTabWidget* pcSettings;

    QWidget* tsGeneral;
    QLabel* Label8;
    QLineEdit* edtRegionName;
    QLabel* Label10;
    QLineEdit* edtRegionWidth;
    QLabel* Label9;
    QLineEdit* edtRegionHeight;
    QLabel* Label16;
    QPlainTextEdit* edtRegionDescription;

    QWidget* tsTrees;
    QLabel* Label6;
    QLineEdit* edtTreeCoverage;
    QLabel* Label7;
    QListWidget* lbTreeTypes;
    QPushButton* btnTreesSelectAll;
    QPushButton* btnTreesSelectNone;
    QPushButton* btnTreesSelectInvert;

    QWidget* tsFoilage;
    QLabel* Label11;
    QLineEdit* edtFoliageCoverage;
    QLabel* Label13;
    QListWidget* lbFoliageTypes;
    QPushButton* btnFoilageSelectAll;
    QPushButton* btnFoilageSelectNone;
    QPushButton* btnFoilageSelectInvert;

    QWidget* tsRocks;
    QLabel* Label15;
    QLineEdit* edtRockCoverage;
    QLabel* Label12;
    QListWidget* lbRockTypes;
    QPushButton* btnRocksSelectAll;
    QPushButton* btnRocksSelectNone;
    QPushButton* btnRocksSelectInvert;

private:
    void BuildControls(); // main_form_layout.cpp
    void BindHandlers();
    QString OutputPath() const;
    TRegion* SelectedRegion();
    void StoreCoverage(const QLineEdit& edit, std::int32_t TRegion::*field);
    void ShowFailure(const std::string& message);

    MainFormServices Services;
};
