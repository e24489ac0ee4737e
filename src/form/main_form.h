#pragma once

#include "command/generate_inputs.h"
#include "form/main_form_controls.h"
#include "map/layout.h"
#include "map/layout_settings.h"
#include "map/map.h"
#include "map/object_kind.h"
#include "map/random_source.h"
#include "terrain/relief_settings.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Clock;
class FileSystem;
class FormHost;
class GuidSource;
class SettingsStore;
struct FormSettings;

// What the form draws on outside its window: the program passes the system's
// services, tests pass doubles. All must outlive the form.
struct MainFormServices {
    SettingsStore& Settings; // the default author and copyright, read at every reset
    GuidSource& Guids;
    Clock& Time;       // seeds every reset and times every run
    FileSystem& Files; // where maps are written
    // The user's documents folder without a trailing separator; empty when unknown.
    std::function<std::string()> DocumentsFolder;
    // Whether the user has asked a run to stop (the command line's Ctrl+C).
    std::function<bool()> StopRequested = [] { return false; };
    // Whether the preview follows every change; a form nobody looks at
    // spares itself the work.
    bool LivePreview = true;
};

// The theme's row in cbRegionTheme, which lists AllThemes in order.
int ThemeRow(RegionTheme theme);

// The program's one window, without its toolkit: its state and its handlers,
// which reach the controls only through their interfaces. The controls keep
// the map texts and type selections themselves; generation reads them as
// they stand when Generate is pressed. The region panel writes straight into
// the selected region of CurrentMap on every change.
//
// Type selections are per theme. The three type lists show the selected
// region's theme's catalogs; the form keeps the selections of every other
// theme and swaps them in and out as the theme on display changes.
//
// The form binds a handler to each control's event when it is made, and
// unbinds them all when it goes. A handler that fails ends there, leaves
// what it did before the failure in place, and hands the message to the
// host's error box; the window goes on as before.
class TMainForm : public MainFormControls {
public:
    // Binds the handlers and runs FormCreate, so the first reset has run and
    // the controls show the default map before the window is shown.
    TMainForm(const MainFormControls& controls, FormHost& host, MainFormServices services);
    ~TMainForm();
    TMainForm(const TMainForm&) = delete;
    TMainForm& operator=(const TMainForm&) = delete;

    void FormCreate();
    // A new default map, every control refilled from it, every type
    // selected, the first page in front, the random source reseeded. A
    // setting that cannot be read costs only the texts it stopped: the reset
    // goes on and reports the failure once it is done.
    void ResetForm();

    void edtMapNameChange(); // the output path follows the map name
    void lstRegionsChange(); // the region panel shows the selected region
    void edtRegionNameChange();
    // A theme chosen for the selected region: the region keeps it, the type
    // lists show its catalogs, and the region's coverages become the theme's
    // density for the size typed in (left as they are while the size is no
    // whole number of at least 1). Showing a region's own theme changes
    // nothing of the region.
    void cbRegionThemeChange();
    // The world's columns and rows: the region list grows or shrinks to
    // their product. Regions keep their place and settings; new ones get a
    // new region's defaults and the name region_<number>. Texts that are no
    // whole number, or a world too large, leave the list as it is until
    // Generate reports them.
    void edtWorldSizeChange();
    // The seed edit sets the random state the next run starts from; after a
    // run it shows the state the run left, so two runs give two maps.
    void edtSeedChange();
    void btnNewSeedClick(); // a fresh seed from the system's random source
    void edtLayoutChange(); // any of the four layout settings
    void edtReliefChange(); // any of the four relief settings
    // What changes the map but has no handler of its own redraws the preview:
    // the size, the type lists.
    void MapChange();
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
    // Generates and writes the map, busy meanwhile, then shows the summary.
    // An author the files cannot hold that is still the one the settings
    // gave fails with a message that also says where it came from.
    void btnGenerateClick();
    void btnResetClick();
    void btnQuitClick();

    // The theme whose catalogs the three type lists show.
    RegionTheme ShownTheme() const { return Shown; }
    // A theme's three type lists: the list boxes while they show the theme,
    // otherwise the selections kept for it. Valid until the theme shown changes.
    ThemeTypeLists TypesOf(RegionTheme theme) const;
    // Selects or clears one row of one of a theme's lists, shown or kept;
    // runs no handler. Fails with std::out_of_range on a row the list lacks.
    void SetTypeSelected(RegionTheme theme, ObjectKind kind, int row, bool selected);
    // Whether the user has asked the run under way to stop: long steps ask.
    const std::function<bool()>& StopRequested() const { return Services.StopRequested; }

    std::unique_ptr<TMap> CurrentMap;
    RandomSource Random;   // reseeded by every reset, drawn on by every run
    LayoutSettings Layout; // the settings as last typed in whole, for the preview
    ReliefSettings Relief; // likewise

private:
    // It holds the preview while it types a whole set of settings in.
    friend void ApplySettings(TMainForm& form, const FormSettings& settings);
    using Handler = void (TMainForm::*)();
    struct Binding {
        std::function<void()>* Event;
        Handler Run;
    };
    std::vector<Binding> Bindings();
    std::string OutputPath() const;
    TRegion* SelectedRegion();
    // The controls of a kind's page.
    struct KindPage {
        EditControl& Coverage;
        ListBoxControl& Types;
    };
    KindPage PageOf(ObjectKind kind) const;
    void StoreCoverage(ObjectKind kind);
    void ShowRegionRows(int selected);
    // Puts the theme's selections into the three lists, keeping those of the
    // theme they showed.
    void ShowTypesOf(RegionTheme theme);
    // The theme's coverages for the size typed in, typed into the region panel.
    void TypeThemeCoverages(RegionTheme theme);
    // Draws the map the next Generate will make into the preview, or clears
    // it while a text cannot be read.
    void RefreshPreview();
    // The four layout edits read and checked (ParseLayoutTexts).
    LayoutSettings TypedLayout() const;
    // The four relief edits read and checked (ParseReliefTexts).
    ReliefSettings TypedRelief() const;
    bool PreviewHeld = false; // while a reset refills every control

    // One theme's selections of each kind (ForKind) while the lists show another.
    struct KeptTypes {
        TypeSelection Rocks;
        TypeSelection Trees;
        TypeSelection Foliage;
    };
    std::array<KeptTypes, ThemeCount> Kept; // indexed by theme; the shown one's is stale
    RegionTheme Shown = RegionTheme::Classic;

    FormHost& Host;
    MainFormServices Services;
    std::string SettingsAuthor; // the author as the last reset read it
};
