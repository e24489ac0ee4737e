#pragma once

#include "check/fact_values.h"
#include "check/map_facts.h"
#include "gas/gas_reader.h"

// The facts of the files that belong to the map as a whole. Each reads its
// file through gas, as far as it needs, adds what it names to the map, and
// reports what it holds that is not what the game expects there.

// info/start_positions.gas: every position = x,y,z,0xNODE of a
// [start_position] block, its camera's included.
void ReadStartPositions(GasReader& gas, const FactFile& file, MapFacts& map);

// index/stitch_index.gas: for each region, a [t:stitch_index,n:0xREGION]
// block of doors to other regions, "* = 0xNODE,DOOR,0xFARNODE,FARDOOR;".
void ReadStitchIndex(GasReader& gas, const FactFile& file, MapFacts& map);
