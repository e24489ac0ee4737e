#include "settings_file/given_checks.h"

#include "map/catalog.h"
#include "map/layout.h"
#include "map/object_kind.h"
#include "map/random_source.h"
#include "map/region_list.h"
#include "map/type_list.h"
#include "text/ascii.h"
#include "writer/gas_text_check.h"
#include "writer/map_tree.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

// Names a fault at the first of the keys that make it that the file gave.
class Blame {
public:
    Blame(const GivenKeys& given, std::string_view source) : Given(given), Source(source) {}

    bool Gave(const std::string& key) const { return Given.contains(key); }

    void At(const std::vector<std::string>& keys, const std::string& problem) const {
        for (const std::string& key : keys)
            if (const auto place = Given.find(key); place != Given.end())
                throw KeyFailure(Source, place->second, key, problem);
    }

private:
    const GivenKeys& Given;
    std::string_view Source;
};

// The message of a Failure the check throws; any other failure is another
// check's to name.
template <class Failure, class Check> std::optional<std::string> FailureOf(Check check) {
    try {
        check();
    } catch (const Failure& failure) {
        return failure.what();
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

TRegionList RegionsNamed(const std::vector<std::string>& names) {
    TRegionList regions;
    for (const std::string& name : names)
        regions.Add().Name = name;
    return regions;
}

void CheckTexts(const FormSettings& s, const Blame& blame) {
    struct Text {
        const char* Key;
        std::string FormSettings::*Setting;
        std::string MapTexts::*Written;
    };
    static constexpr Text Texts[] = {
        {"map.description", &FormSettings::Description, &MapTexts::Description},
        {"map.display_name", &FormSettings::DisplayName, &MapTexts::DisplayName},
        {"map.author", &FormSettings::Author, &MapTexts::Author},
    };
    for (const Text& text : Texts) {
        MapTexts one;
        one.*text.Written = s.*text.Setting;
        if (const auto failure =
                FailureOf<std::invalid_argument>([&] { CheckGasTexts(one, TRegionList()); }))
            blame.At({text.Key}, *failure);
    }
}

void CheckNames(const FormSettings& s, const Blame& blame) {
    const std::size_t count = s.Regions.size();
    for (std::size_t r = 0; r < count; ++r) {
        const std::string key = RegionKey(r, "name");
        if (!blame.Gave(key))
            continue;
        const std::string& name = s.Regions[r].Name;
        // In a world a name is a block name too: the check asks that of a
        // list of more than one.
        const std::vector<std::string> asInWorld(count > 1 ? 2 : 1, name);
        if (const auto failure = FailureOf<std::invalid_argument>([&] {
                CheckRegionFolderNames(RegionsNamed({name}));
                CheckGasTexts(MapTexts(), RegionsNamed(asInWorld));
            }))
            blame.At({key}, *failure);
    }
    // The second of two names is the one named, as Generate names it.
    std::map<std::string, std::size_t> first;
    for (std::size_t r = 0; r < count; ++r) {
        const auto [earlier, isFirst] = first.emplace(LowerAscii(s.Regions[r].Name), r);
        if (isFirst)
            continue;
        const std::size_t other = earlier->second;
        if (const auto failure = FailureOf<std::invalid_argument>([&] {
                CheckRegionFolderNames(RegionsNamed({s.Regions[other].Name, s.Regions[r].Name}));
            }))
            blame.At({RegionKey(r, "name"), RegionKey(other, "name")}, *failure);
    }
}

// A theme's list of each kind as the form's would hold them.
struct KindLists {
    TypeSelection Rocks;
    TypeSelection Trees;
    TypeSelection Foliage;
};

struct ThemeLists {
    KindLists Selected;
    KindLists All; // every row selected

    LayoutSources Sources(RandomSource& random, bool all) const {
        const KindLists& lists = all ? All : Selected;
        return {random, lists.Rocks, lists.Trees, lists.Foliage, LayoutSettings()};
    }
};

ThemeLists ListsOf(const FormSettings& s, RegionTheme theme) {
    ThemeLists lists;
    for (const ObjectKindRow& kind : ObjectKinds()) {
        const std::vector<std::string> rows = kind.Types(theme).DisplayNames();
        const std::vector<std::string>& names = ForKind(s.TypesOf(theme), kind.Kind);
        TypeSelection& selected = ForKind(lists.Selected, kind.Kind);
        ForKind(lists.All, kind.Kind) = TypeSelection(rows);
        selected = TypeSelection(rows, false);
        for (std::size_t row = 0; row < rows.size(); ++row)
            selected.Selected[row] = std::ranges::find(names, rows[row]) != names.end();
    }
    return lists;
}

// A kind to place with no type selected, then more objects than a region
// holds, region by region; none of it when the size itself is wrong.
void CheckLayouts(const FormSettings& s, const Blame& blame) {
    RandomSource random;
    std::vector<ThemeLists> lists;
    for (const RegionTheme theme : AllThemes)
        lists.push_back(ListsOf(s, theme));
    const std::vector<std::string> sizeKeys = {"world.region_width", "world.region_height"};

    TRegion region;
    region.Width = s.RegionWidth;
    region.Height = s.RegionHeight;
    for (const ObjectKindRow& kind : ObjectKinds())
        CoverageOf(region, kind.Kind) = 0;
    // With nothing to place, what fails is the size: too large a region, or
    // one the form holds that no region can have, which leaves nothing to
    // check further.
    try {
        CheckCanLayOut(region, lists[0].Sources(random, true));
    } catch (const std::length_error& failure) {
        blame.At(sizeKeys, failure.what());
        return;
    } catch (const std::exception&) {
        return;
    }
    for (std::size_t r = 0; r < s.Regions.size(); ++r) {
        const RegionSettings& settings = s.Regions[r];
        const ThemeLists& theme = lists[static_cast<std::size_t>(settings.Theme)];
        region.Name = settings.Name;
        region.Theme = settings.Theme;
        for (const ObjectKindRow& kind : ObjectKinds())
            CoverageOf(region, kind.Kind) = CoverageOf(settings, kind.Kind);
        for (const ObjectKindRow& kind : ObjectKinds()) {
            TRegion alone = region;
            for (const ObjectKindRow& other : ObjectKinds())
                if (other.Kind != kind.Kind)
                    CoverageOf(alone, other.Kind) = 0;
            if (const auto failure = FailureOf<std::invalid_argument>(
                    [&] { CheckCanLayOut(alone, theme.Sources(random, false)); }))
                blame.At({TypesKey(settings.Theme, kind.Kind), RegionKey(r, kind.Key),
                          RegionKey(r, "theme")},
                         *failure + " Region '" + settings.Name + "' (" +
                             std::string(ThemeName(settings.Theme)) + ") has " +
                             std::string(kind.Key) + " to place.");
        }
        if (const auto failure = FailureOf<std::length_error>(
                [&] { CheckCanLayOut(region, theme.Sources(random, true)); })) {
            // The largest coverage first: the one the message asks to lower.
            std::vector<ObjectKindRow> kinds(ObjectKinds().begin(), ObjectKinds().end());
            std::ranges::stable_sort(kinds, std::greater<>(), [&](const ObjectKindRow& kind) {
                return CoverageOf(settings, kind.Kind);
            });
            std::vector<std::string> keys;
            for (const ObjectKindRow& kind : kinds)
                keys.push_back(RegionKey(r, kind.Key));
            keys.insert(keys.end(), sizeKeys.begin(), sizeKeys.end());
            blame.At(keys, *failure);
        }
    }
}

} // namespace

void CheckGivenSettings(const FormSettings& settings, const GivenKeys& given,
                        std::string_view source) {
    const Blame blame(given, source);
    CheckTexts(settings, blame);
    CheckNames(settings, blame);
    CheckLayouts(settings, blame);
}
