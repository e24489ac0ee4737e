/*
 * Builds the summary text shown after a run, every line ended by CR. SummaryText strings the fixed
 * lines together and splices in ThemesSummaryText and ReliefSummaryText. Each of those two gives
 * an empty string when it has nothing to add: every region Classic, or no relief. The optional
 * lines (objects not placed, seed, backup, removed backups, recovery) appear only when their field
 * is non-zero, set or non-empty.
 */
#include "command/summary.h"

#include <algorithm>

std::string ThemesSummaryText(const std::vector<std::pair<std::string, RegionTheme>>& themes) {
    const auto classic = [](const auto& region) { return region.second == RegionTheme::Classic; };
    // An empty list also passes all_of, so it returns "" here; front() below is reached only with
    // at least one region.
    if (std::all_of(themes.begin(), themes.end(), classic))
        return "";
    // Reached only when some region is not Classic. Two regions of one theme give the single
    // "Theme: " line, while any mix lists each region's name and theme in order, separated by
    // commas.
    const RegionTheme first = themes.front().second;
    if (std::all_of(themes.begin(), themes.end(),
                    [&](const auto& region) { return region.second == first; }))
        return "Theme: " + std::string(ThemeName(first)) + "\r";
    std::string text = "Themes: ";
    for (std::size_t k = 0; k < themes.size(); ++k)
        text +=
            (k > 0 ? ", " : "") + themes[k].first + " " + std::string(ThemeName(themes[k].second));
    return text + "\r";
}

std::string ReliefSummaryText(const std::optional<PlanFigures>& relief) {
    if (!relief)
        return "";
    // A plateau count of zero drops the reachability note, giving just "Plateaus: 0\r".
    std::string text = "Plateaus: " + std::to_string(relief->Plateaus) +
                       (relief->Plateaus > 0 ? ", every one reachable\r" : "\r");
    if (relief->Mesas > 0)
        text += "Mesas: " + std::to_string(relief->Mesas) + "\r";
    // Cliff pieces and ramps are written even at zero, unlike mesas and the two kinds of lowered
    // plateaus, which appear only when above zero.
    text += "Cliff pieces: " + std::to_string(relief->CliffPieces) + "\r";
    text += "Ramps: " + std::to_string(relief->Ramps) + "\r";
    if (relief->Flattened > 0)
        text += "Plateaus lowered for lack of room: " + std::to_string(relief->Flattened) + "\r";
    if (relief->Joined > 0)
        text += "Plateaus lowered to join cut-off ground: " + std::to_string(relief->Joined) + "\r";
    if (relief->FellBackFlat)
        text += "Relief left out: the planned relief broke the terrain kit's rules, so the map "
                "is flat. Please report this seed.\r";
    return text;
}

std::string SummaryText(const GenerateSummary& summary) {
    // The removed-backup lines are gathered first, one per path in RemovedBackups' order, but
    // placed after the backup line. The recovery text, when there is one, follows them after a
    // blank line.
    std::string removed;
    for (const std::string& backup : summary.RemovedBackups)
        removed += "The older backup " + backup + " was removed.\r";
    return "Map Created Successfully!\r\r"
           "Below is a summary of your map:\r\r"
           "Time to generate: " +
           std::to_string(summary.ElapsedMilliseconds) + "ms\r" +
           "Regions: " + std::to_string(summary.Regions) + "\r" +
           ThemesSummaryText(summary.Themes) + "Nodes: " + std::to_string(summary.Nodes) + "\r" +
           "Objects: " + std::to_string(summary.Objects) + "\r" +
           (summary.NotPlaced == 0 ? ""
                                   : "Objects not placed for lack of room: " +
                                         std::to_string(summary.NotPlaced) + "\r") +
           ReliefSummaryText(summary.Relief) +
           (summary.Seed ? "Seed: " + std::to_string(*summary.Seed) + "\r" : "") +
           (summary.Backup.empty() ? ""
                                   : "\rThe previous map was moved to " + summary.Backup + "\r") +
           removed + (summary.Recovered.empty() ? "" : "\r" + summary.Recovered + "\r");
}
