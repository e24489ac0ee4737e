/*
 * Produces random version-4 GUIDs from a 64 KB pool filled by getrandom. Each GUID takes 16 bytes
 * from the pool, and the pool is refilled once fewer than 16 unread bytes remain.
 */
#include "platform/guid.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/random.h>

TGuid SystemGuidSource::NewGuid() {
    // An empty pool also fails this test, so the first call fills the pool; each fill serves 4096
    // GUIDs.
    if (Used + 16 > Pool.size()) {
        Pool.resize(16 * 4096);
        std::size_t filled = 0;
        while (filled < Pool.size()) {
            const ssize_t got = getrandom(Pool.data() + filled, Pool.size() - filled, 0);
            if (got < 0) {
                // A signal that interrupts the call is retried rather than reported.
                if (errno == EINTR)
                    continue;
                throw std::runtime_error(std::string("Unable to create a GUID: ") +
                                         std::strerror(errno));
            }
            // getrandom may return fewer bytes than asked, so the loop continues from where it
            // stopped.
            filled += static_cast<std::size_t>(got);
        }
        Used = 0;
    }
    const std::uint8_t* b = Pool.data() + Used;
    Used += 16;

    TGuid guid;
    std::memcpy(&guid.Data1, b, 4);
    std::memcpy(&guid.Data2, b + 4, 2);
    std::memcpy(&guid.Data3, b + 6, 2);
    std::memcpy(guid.Data4.data(), b + 8, 8);
    // Mark it as a random (version 4, variant 1) identifier, as the system's
    // GUIDs are; Data1 stays fully random.
    guid.Data3 = static_cast<std::uint16_t>((guid.Data3 & 0x0FFF) | 0x4000);
    // Sets the top two bits to 10; for example, 0xFF becomes 0xBF.
    guid.Data4[0] = static_cast<std::uint8_t>((guid.Data4[0] & 0x3F) | 0x80);
    return guid;
}
