#pragma once

#include "check/fact_values.h"
#include "check/map_facts.h"
#include "gas/gas_reader.h"

// The facts of a region, file by file. Each reads its file through gas, as
// far as it needs, adds what it names to the region, and reports what the
// file lacks or holds that is not what the game expects there.

// main.gas: [t:region] with its guid and scid_range.
void ReadRegionMain(GasReader& gas, const FactFile& file, RegionFacts& region);

// terrain_nodes/nodes.gas: [t:terrain_nodes] with targetnode and its
// [t:snode,n:0xNODE] blocks, each with [door*] blocks of id, farguid and
// fardoor.
void ReadNodeList(GasReader& gas, const FactFile& file, RegionFacts& region);

// objects/*.gas: blocks [t:template,n:0xOBJECT], each placed by
// [placement] position = x,y,z,0xNODE.
void ReadObjects(GasReader& gas, const FactFile& file, RegionFacts& region);

// index/streamer_node_index.gas: "x * = 0xNODE;" for each node.
void ReadNodeIndex(GasReader& gas, const FactFile& file, RegionFacts& region);

// index/streamer_node_content_index.gas: "x 0xNODE = 0xOBJECT;" for each
// object.
void ReadContentIndex(GasReader& gas, const FactFile& file, RegionFacts& region);

// index/node_mesh_index.gas: "0xMESH = name;" for each mesh its nodes use.
void ReadMeshIndex(GasReader& gas, const FactFile& file, RegionFacts& region);

// lights/lights.gas: [lights] with a block for each light, its type the
// light's kind and its name the light's ("[t:directional,n:light_0x...]"),
// whose [direction] block names the node of its frame in "x node = 0xNODE;".
void ReadLights(GasReader& gas, const FactFile& file, RegionFacts& region);

// editor/stitch_helper.gas: [stitch_helper_data] with, for each region it
// borders, a [t:stitch_editor] block naming it in dest_region, whose
// [node_ids] block holds "0xSTITCH = 0xNODE,DOOR;" for each stitched door.
void ReadStitchHelper(GasReader& gas, const FactFile& file, RegionFacts& region);
