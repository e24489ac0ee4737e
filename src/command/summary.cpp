#include "command/summary.h"

std::string SummaryText(const GenerateSummary& summary) {
    return "Map Created Successfully!\r\r"
           "Below is a summary of your map:\r\r"
           "Time to generate: " +
           std::to_string(summary.ElapsedMilliseconds) + "ms\r" +
           "Regions: " + std::to_string(summary.Regions) + "\r" +
           "Nodes: " + std::to_string(summary.Nodes) + "\r" +
           "Objects: " + std::to_string(summary.Objects) + "\r" +
           (summary.NotPlaced == 0 ? ""
                                   : "Objects not placed for lack of room: " +
                                         std::to_string(summary.NotPlaced) + "\r") +
           (summary.Seed ? "Seed: " + std::to_string(*summary.Seed) + "\r" : "") +
           (summary.Backup.empty() ? ""
                                   : "\rThe previous map was moved to " + summary.Backup + "\r");
}
