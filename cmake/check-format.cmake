# Fails when a C++ file of the project differs from what clang-format makes of
# it with the repository's .clang-format, and names the files that do.
# Run as: cmake -DSOURCE_DIR=<project> -DCLANG_FORMAT=<clang-format> -P check-format.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR OR NOT CLANG_FORMAT)
    message(FATAL_ERROR "check-format: give -DSOURCE_DIR=<project> and -DCLANG_FORMAT=<program>")
endif()

set(files)
foreach(folder src tests bench fuzz)
    file(GLOB_RECURSE found ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
    list(APPEND files ${found})
endforeach()
list(SORT files)

# One run for every file; it names each line that is laid out otherwise.
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files}
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE report)
list(LENGTH files count)
if(NOT status EQUAL 0)
    string(REGEX MATCHALL "[^\n]*: error: code should be clang-formatted" findings "${report}")
    set(unformatted)
    foreach(finding IN LISTS findings)
        string(REGEX REPLACE ":[0-9]+:[0-9]+: error: .*" "" source "${finding}")
        file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
        list(APPEND unformatted ${shown})
    endforeach()
    list(REMOVE_DUPLICATES unformatted)
    list(JOIN unformatted "\n  " shown)
    message(FATAL_ERROR "Not formatted as .clang-format asks (clang-format -i them):\n  ${shown}"
                        "\n${report}")
endif()
message(STATUS "check-format: ${count} files formatted as .clang-format asks")
