# Fails when a Windows program needs a DLL that Windows does not bring, such
# as the compiler's runtime (libstdc++, libgcc, libwinpthread): the programs
# are shipped as single files.
# Run as: cmake -DOBJDUMP=<objdump> -DPROGRAMS="<a.exe>;<b.exe>" -P check-system-dlls.cmake
cmake_minimum_required(VERSION 3.25)

set(system_dlls advapi32 comctl32 comdlg32 gdi32 kernel32 msvcrt ole32 shell32 user32)

foreach(program IN LISTS PROGRAMS)
    execute_process(COMMAND ${OBJDUMP} -p ${program} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "check-system-dlls: cannot read ${program}")
    endif()
    string(REGEX MATCHALL "DLL Name: [^\n]+" names "${dump}")
    set(found "")
    foreach(name IN LISTS names)
        string(REGEX REPLACE "DLL Name: (.+)\\.[dD][lL][lL]" "\\1" dll "${name}")
        string(TOLOWER "${dll}" dll)
        list(APPEND found ${dll})
        # The universal C runtime's API sets are part of Windows too.
        if(NOT dll IN_LIST system_dlls AND NOT dll MATCHES "^api-ms-win-")
            message(FATAL_ERROR "check-system-dlls: ${program} needs ${dll}.dll, which Windows does not bring")
        endif()
    endforeach()
    message(STATUS "check-system-dlls: ${program} needs ${found}")
endforeach()
