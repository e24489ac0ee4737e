/*
 * Builds one adapter for each named window of the layout table and hands the whole set to
 * ControlsOf as MainFormControls. Each adapter takes the window made under its member's name.
 * pcSettings also takes the page windows, in SettingsPages order, so tab i shows page i. Copying
 * is deleted.
 */
#include "win32/form_controls.h"

#include "form/main_form_layout.h"

#include <vector>

namespace {

// Uses the same order in which AddPages inserts the tabs, so the tab and page indexes match.
std::vector<HWND> Pages(const WindowsByName& windows) {
    std::vector<HWND> pages;
    for (const PageLayout& page : SettingsPages())
        pages.push_back(windows.at(page.Name));
    return pages;
}

} // namespace

// Members are initialized in their declaration order in the header, which this list follows; a new
// member goes into both at the same place to keep them in step.
Win32FormControls::Win32FormControls(const WindowsByName& w)
    : edtPath(w.at("edtPath")), edtMapName(w.at("edtMapName")),
      edtDisplayName(w.at("edtDisplayName")), edtDescription(w.at("edtDescription")),
      edtAuthor(w.at("edtAuthor")), edtCopyright(w.at("edtCopyright")),
      btnGenerate(w.at("btnGenerate")), btnReset(w.at("btnReset")), btnQuit(w.at("btnQuit")),
      btnOpenSettings(w.at("btnOpenSettings")), btnSaveSettings(w.at("btnSaveSettings")),
      lstRegions(w.at("lstRegions")), pcSettings(w.at("pcSettings"), Pages(w)),
      edtRegionName(w.at("edtRegionName")), edtRegionWidth(w.at("edtRegionWidth")),
      edtRegionHeight(w.at("edtRegionHeight")), edtRegionDescription(w.at("edtRegionDescription")),
      edtWorldColumns(w.at("edtWorldColumns")), edtWorldRows(w.at("edtWorldRows")),
      cbRegionTheme(w.at("cbRegionTheme")), imgPreview(w.at("imgPreview")),
      edtSeed(w.at("edtSeed")), edtClumping(w.at("edtClumping")), edtSpacing(w.at("edtSpacing")),
      edtClearing(w.at("edtClearing")), edtSizeVariation(w.at("edtSizeVariation")),
      edtRelief(w.at("edtRelief")), edtLevels(w.at("edtLevels")), edtRamps(w.at("edtRamps")),
      edtCliffHeight(w.at("edtCliffHeight")), btnNewSeed(w.at("btnNewSeed")),
      edtTreeCoverage(w.at("edtTreeCoverage")), edtFoliageCoverage(w.at("edtFoliageCoverage")),
      edtRockCoverage(w.at("edtRockCoverage")), lbTreeTypes(w.at("lbTreeTypes")),
      lbFoliageTypes(w.at("lbFoliageTypes")), lbRockTypes(w.at("lbRockTypes")),
      btnTreesSelectAll(w.at("btnTreesSelectAll")), btnTreesSelectNone(w.at("btnTreesSelectNone")),
      btnTreesSelectInvert(w.at("btnTreesSelectInvert")),
      btnFoilageSelectAll(w.at("btnFoilageSelectAll")),
      btnFoilageSelectNone(w.at("btnFoilageSelectNone")),
      btnFoilageSelectInvert(w.at("btnFoilageSelectInvert")),
      btnRocksSelectAll(w.at("btnRocksSelectAll")), btnRocksSelectNone(w.at("btnRocksSelectNone")),
      btnRocksSelectInvert(w.at("btnRocksSelectInvert")) {}

// The controls are built afresh from this object's members on each call.
MainFormControls Win32FormControls::Controls() {
    return ControlsOf(*this);
}
