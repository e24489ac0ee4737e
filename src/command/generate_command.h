#pragma once

#include "command/generate_inputs.h"
#include "command/summary.h"
#include "map/map.h"
#include "map/random_source.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/guid.h"

#include <functional>
#include <stdexcept>

// The services a run draws on; the program owns them and keeps them between runs.
struct GenerateServices {
    RandomSource& Random; // carries on from run to run until the next reset
    GuidSource& Guids;
    Clock& Time;
    FileSystem& Files;
    // Whether the user has asked the run to stop (Ctrl+C); never, unless given.
    std::function<bool()> StopRequested = [] { return false; };
};

// A run that could not write the whole tree. The message counts the files
// that could not be written and names the first failure with the system's
// reason.
class WriteFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Makes the map the inputs describe, in five steps: sizes every region and
// checks the inputs; looks at the map folder; plans the map from the random
// state (command/plan_map.h) and builds every region's nodes and objects from
// the plan; writes the whole tree: the map's files, then each region's files,
// objects and node list; puts it in place. The map is built beside its folder
// and replaces it whole only once every file is written (command/map_place.h);
// the map it replaces is kept as a backup. Returns the figures of the summary.
//
// Fails, with the message to show, when a size text is not a whole number,
// when the map cannot be planned (CheckMapRequest: a bad world or relief
// setting, a bad size, no type selected, no type lists given for a region's
// theme or a type not of its theme), when a text would break the files or a
// region name would not make a folder of its own, when the map folder is
// empty ("Unable to create directory"), is a file or holds things but no map,
// or when a path would be too long for the system: each before anything is
// drawn from the random state or the GUID source. Fails as well when the
// memory runs out (NoMemoryText of the first region) or (WriteFailure) when
// any folder or file could not be made or written, the user stopped the run
// included. On every failure the map folder stays as it was, and nothing of
// the run is left behind.
GenerateSummary RunGenerate(TMap& map, const GenerateInputs& inputs, GenerateServices& services);
