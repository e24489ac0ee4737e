/*
 * Makes a new GUID with CoCreateGuid and copies its fields into a TGuid. On failure it throws
 * std::runtime_error carrying the system's text for the error.
 */
#include "platform/guid.h"

#include "platform/windows/system_error_text.h"

#include <windows.h>

#include <cstring>
#include <objbase.h>
#include <stdexcept>

TGuid SystemGuidSource::NewGuid() {
    GUID made;
    if (const HRESULT result = CoCreateGuid(&made); FAILED(result))
        throw std::runtime_error("Unable to create a GUID: " +
                                 SystemErrorText(static_cast<unsigned long>(result)));
    TGuid guid;
    guid.Data1 = made.Data1;
    guid.Data2 = made.Data2;
    guid.Data3 = made.Data3;
    // Data4 is the GUID's eight trailing bytes, copied as they are.
    std::memcpy(guid.Data4.data(), made.Data4, sizeof made.Data4);
    return guid;
}
