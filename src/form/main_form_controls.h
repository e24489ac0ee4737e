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
    ReportListControl& lstRegions; // a row per region, in the map's order
    PageControl& pcSettings;

    EditControl& edtRegionName;
    EditControl& edtRegionWidth;
    EditControl& edtRegionHeight;
    EditControl& edtRegionDescription; // memo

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
