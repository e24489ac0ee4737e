# Fails when a source file includes a header of a layer above its own, or
# when the engine (text, kit, map, terrain, preview, writer, command, gas,
# check) or the form reaches for a toolkit, CLI11, stb or the system, or holds
# a conditional on the system.
# Run as: cmake -DSOURCE_DIR=<project>/src -P check-layers.cmake
#
# The layers, each with the folders it may include from (its own included).
# Front ends (cli, qt, win32) know the settings file, the form, the command,
# the preview and the map, and cli the map check too; the settings file (TOML
# through toml++) knows the form's settings record, the relief and the map,
# and runs the writer's checks of names and texts on what it reads;
# the form (the window without a toolkit)
# knows the command, the preview and the map; the preview draws a layout of
# the map and its relief (terrain, which plans the map's 4 m cells above the
# map); the command knows the writer, the terrain and the map; the check reads files
# through platform and gas; the kit (the game's terrain pieces, one table) is
# at the bottom with text, for the terrain, the writer and the check to read
# and every layer above them; everything may use text, and the system is
# reached through platform only.
cmake_minimum_required(VERSION 3.25)

set(allowed_text     text)
set(allowed_kit      kit text)
set(allowed_platform platform text)
set(allowed_map      map platform text)
set(allowed_terrain  terrain kit map text)
set(allowed_preview  preview terrain kit map text)
set(allowed_writer   writer terrain kit map platform text)
set(allowed_command  command writer terrain kit map platform text)
set(allowed_gas      gas text)
set(allowed_check    check kit gas platform text)
set(allowed_form     form command preview terrain kit map platform text)
set(allowed_settings_file settings_file form writer terrain kit map platform text)
set(allowed_cli      cli settings_file form command check preview terrain kit map platform text)
set(allowed_qt       qt settings_file form command preview terrain kit map platform text)
set(allowed_win32    win32 settings_file form command preview terrain kit map platform text)
# Standard C++ only: toolkits, CLI11, stb and system headers stay in the front
# ends and in platform.
set(engine text kit map terrain preview writer command gas check form)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "check-layers: give -DSOURCE_DIR=<project>/src")
endif()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(problems "")
foreach(source IN LISTS sources)
    string(REGEX MATCH "^[^/]+" layer ${source})
    if(NOT DEFINED allowed_${layer})
        string(APPEND problems "\n  src/${source}: folder '${layer}' is not a known layer")
        continue()
    endif()
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" header "${line}")
        if(NOT header MATCHES "/")
            # A header beside the file, such as Qt's generated .moc.
            if(NOT header MATCHES "\\.moc$")
                string(APPEND problems "\n  src/${source}: \"${header}\" is not written from src/")
            endif()
            continue()
        endif()
        string(REGEX MATCH "^[^/]+" target ${header})
        if(NOT target IN_LIST allowed_${layer})
            string(APPEND problems "\n  src/${source}: ${layer} includes \"${header}\" from ${target}")
        endif()
    endforeach()
    if(layer IN_LIST engine)
        file(STRINGS ${SOURCE_DIR}/${source} outside
             REGEX "^[ \t]*#[ \t]*include[ \t]+<(Q[A-Za-z]*|CLI/.*|stb.*|windows\\.h|unistd\\.h|sys/.*|fcntl\\.h)>")
        foreach(line IN LISTS outside)
            string(APPEND problems "\n  src/${source}: the engine includes ${line}")
        endforeach()
        file(STRINGS ${SOURCE_DIR}/${source} conditionals
             REGEX "^[ \t]*#[ \t]*(if|ifdef|ifndef|elif)[ \t(!]*(defined)?[ \t(]*_?_?(WIN32|WIN64|_WIN32|_WIN64|linux|__linux__|__unix__|__APPLE__|_MSC_VER|__MINGW32__|__MINGW64__)")
        foreach(line IN LISTS conditionals)
            string(APPEND problems "\n  src/${source}: system conditional in the engine: ${line}")
        endforeach()
    endif()
endforeach()

if(problems)
    message(FATAL_ERROR "Includes that break the layering:${problems}")
endif()
list(LENGTH sources count)
message(STATUS "check-layers: ${count} files keep to their layers")
