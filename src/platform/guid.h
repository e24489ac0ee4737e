#pragma once

#include <array>
#include <cstdint>
#include <vector>

// A 128-bit identifier laid out as the system's GUID record. Only Data1 ever
// reaches the output files.
struct TGuid {
    std::uint32_t Data1 = 0;
    std::uint16_t Data2 = 0;
    std::uint16_t Data3 = 0;
    std::array<std::uint8_t, 8> Data4{};

    bool operator==(const TGuid&) const = default;
};

// Where new GUIDs come from. The engine never reaches for a global: whoever
// runs a generation passes the source in, so tests can make GUIDs predictable.
class GuidSource {
public:
    virtual ~GuidSource() = default;
    virtual TGuid NewGuid() = 0;
};

// New random GUIDs from the operating system: CoCreateGuid on Windows;
// elsewhere the kernel's random source, read in large blocks so that a big
// grid does not cost one system call per node.
class SystemGuidSource final : public GuidSource {
public:
    TGuid NewGuid() override;

private:
    std::vector<std::uint8_t> Pool; // filled on first use, where the system needs it
    std::size_t Used = 0;
};

// Predictable GUIDs for tests: Data1 counts up from a start value, the other
// fields stay zero.
class CountingGuidSource final : public GuidSource {
public:
    explicit CountingGuidSource(std::uint32_t first = 1) : Next(first) {}
    TGuid NewGuid() override { return TGuid{Next++}; }

private:
    std::uint32_t Next;
};
