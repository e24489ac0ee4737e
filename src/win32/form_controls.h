#pragma once

#include "form/main_form_controls.h"
#include "win32/control_adapters.h"
#include "win32/layout_windows.h"

// The form's controls over the windows of the layout table, one adapter per
// control under the window's name. The adapters must go before their windows
// do, or the windows be destroyed after; either order is safe.
struct Win32FormControls {
    explicit Win32FormControls(const WindowsByName& windows);
    Win32FormControls(const Win32FormControls&) = delete;
    Win32FormControls& operator=(const Win32FormControls&) = delete;

    MainFormControls Controls();

    Win32Edit edtPath, edtMapName, edtDisplayName, edtDescription, edtAuthor, edtCopyright;
    Win32Button btnGenerate, btnReset, btnQuit;
    Win32Button btnOpenSettings, btnSaveSettings;
    Win32ReportList lstRegions;
    Win32PageControl pcSettings;
    Win32Edit edtRegionName, edtRegionWidth, edtRegionHeight, edtRegionDescription;
    Win32Edit edtWorldColumns, edtWorldRows;
    Win32ComboBox cbRegionTheme;
    Win32Picture imgPreview;
    Win32Edit edtSeed, edtClumping, edtSpacing, edtClearing, edtSizeVariation;
    Win32Edit edtRelief, edtLevels, edtRamps, edtCliffHeight;
    Win32Button btnNewSeed;
    Win32Edit edtTreeCoverage, edtFoliageCoverage, edtRockCoverage;
    Win32ListBox lbTreeTypes, lbFoliageTypes, lbRockTypes;
    Win32Button btnTreesSelectAll, btnTreesSelectNone, btnTreesSelectInvert;
    Win32Button btnFoilageSelectAll, btnFoilageSelectNone, btnFoilageSelectInvert;
    Win32Button btnRocksSelectAll, btnRocksSelectNone, btnRocksSelectInvert;
};
