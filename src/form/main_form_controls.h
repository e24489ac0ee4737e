#pragma once

#include "form/controls.h"

// The controls of the main window that the form reads, fills or hears, under
// the names the window gives them. Labels, the group box and the pages are
// only drawn; the layout table has them. The toolkit owns the controls, and
// they must outlive the form.
struct MainFormControls {
    EditControl& edtPath;
    EditControl& edtMapName;
    EditControl& edtDisplayName;
    EditControl& edtDescription; // memo
    EditControl& edtAuthor;
    EditControl& edtCopyright;
    ButtonControl& btnGenerate;
    ButtonControl& btnReset;
    ButtonControl& btnQuit;
    // Bound by the window rather than the form: the settings file is above
    // the form (settings_file/settings_buttons.h).
    ButtonControl& btnOpenSettings;
    ButtonControl& btnSaveSettings;
    ReportListControl& lstRegions; // a row per region, in the map's order
    PageControl& pcSettings;

    EditControl& edtRegionName;
    EditControl& edtRegionWidth;
    EditControl& edtRegionHeight;
    EditControl& edtRegionDescription; // memo
    EditControl& edtWorldColumns;      // the world's regions across
    EditControl& edtWorldRows;         // and down
    ComboBoxControl& cbRegionTheme;    // the selected region's theme, a row per theme

    PictureControl& imgPreview; // the next map, laid out as Generate will lay it out
    EditControl& edtSeed;       // the random state the next Generate starts from
    ButtonControl& btnNewSeed;
    EditControl& edtClumping;      // 0 to 100
    EditControl& edtSpacing;       // metres between objects
    EditControl& edtClearing;      // metres kept clear round the start
    EditControl& edtSizeVariation; // percent, 0 to 50
    EditControl& edtRelief;        // 0 to 100: how much of the land rises
    EditControl& edtLevels;        // terraces a hill may have, 1 to 3
    EditControl& edtRamps;         // ramps per plateau
    EditControl& edtCliffHeight;   // metres: 4, 8 or 12

    EditControl& edtTreeCoverage;
    ListBoxControl& lbTreeTypes;
    ButtonControl& btnTreesSelectAll;
    ButtonControl& btnTreesSelectNone;
    ButtonControl& btnTreesSelectInvert;

    EditControl& edtFoliageCoverage;
    ListBoxControl& lbFoliageTypes;
    ButtonControl& btnFoilageSelectAll;
    ButtonControl& btnFoilageSelectNone;
    ButtonControl& btnFoilageSelectInvert;

    EditControl& edtRockCoverage;
    ListBoxControl& lbRockTypes;
    ButtonControl& btnRocksSelectAll;
    ButtonControl& btnRocksSelectNone;
    ButtonControl& btnRocksSelectInvert;
};

// The controls of an owner that holds one of each under the window's names,
// as the memory and Win32 control sets do.
template <class Owner> MainFormControls ControlsOf(Owner& owner) {
    return {
        .edtPath = owner.edtPath,
        .edtMapName = owner.edtMapName,
        .edtDisplayName = owner.edtDisplayName,
        .edtDescription = owner.edtDescription,
        .edtAuthor = owner.edtAuthor,
        .edtCopyright = owner.edtCopyright,
        .btnGenerate = owner.btnGenerate,
        .btnReset = owner.btnReset,
        .btnQuit = owner.btnQuit,
        .btnOpenSettings = owner.btnOpenSettings,
        .btnSaveSettings = owner.btnSaveSettings,
        .lstRegions = owner.lstRegions,
        .pcSettings = owner.pcSettings,
        .edtRegionName = owner.edtRegionName,
        .edtRegionWidth = owner.edtRegionWidth,
        .edtRegionHeight = owner.edtRegionHeight,
        .edtRegionDescription = owner.edtRegionDescription,
        .edtWorldColumns = owner.edtWorldColumns,
        .edtWorldRows = owner.edtWorldRows,
        .cbRegionTheme = owner.cbRegionTheme,
        .imgPreview = owner.imgPreview,
        .edtSeed = owner.edtSeed,
        .btnNewSeed = owner.btnNewSeed,
        .edtClumping = owner.edtClumping,
        .edtSpacing = owner.edtSpacing,
        .edtClearing = owner.edtClearing,
        .edtSizeVariation = owner.edtSizeVariation,
        .edtRelief = owner.edtRelief,
        .edtLevels = owner.edtLevels,
        .edtRamps = owner.edtRamps,
        .edtCliffHeight = owner.edtCliffHeight,
        .edtTreeCoverage = owner.edtTreeCoverage,
        .lbTreeTypes = owner.lbTreeTypes,
        .btnTreesSelectAll = owner.btnTreesSelectAll,
        .btnTreesSelectNone = owner.btnTreesSelectNone,
        .btnTreesSelectInvert = owner.btnTreesSelectInvert,
        .edtFoliageCoverage = owner.edtFoliageCoverage,
        .lbFoliageTypes = owner.lbFoliageTypes,
        .btnFoilageSelectAll = owner.btnFoilageSelectAll,
        .btnFoilageSelectNone = owner.btnFoilageSelectNone,
        .btnFoilageSelectInvert = owner.btnFoilageSelectInvert,
        .edtRockCoverage = owner.edtRockCoverage,
        .lbRockTypes = owner.lbRockTypes,
        .btnRocksSelectAll = owner.btnRocksSelectAll,
        .btnRocksSelectNone = owner.btnRocksSelectNone,
        .btnRocksSelectInvert = owner.btnRocksSelectInvert,
    };
}
