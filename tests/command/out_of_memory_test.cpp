#include "command/map_place.h"
#include "generate_command_fixture.h"

#include <cstdlib>
#include <new>

namespace {

// Allocations of at least this many bytes fail on the thread that set it, as
// they would in a process near its memory limit; 0: none fail.
thread_local std::size_t FailFrom = 0;

// Large allocations fail for as long as it lives.
class MemoryLimit {
public:
    explicit MemoryLimit(std::size_t bytes) { FailFrom = bytes; }
    MemoryLimit(const MemoryLimit&) = delete;
    MemoryLimit& operator=(const MemoryLimit&) = delete;
    ~MemoryLimit() { FailFrom = 0; }
};

} // namespace

// Every plain form is replaced, so that whatever one allocates another
// frees (the sanitizers check that they match); the aligned forms are the
// library's own, in pairs of their own.
void* operator new(std::size_t size) {
    if (FailFrom != 0 && size >= FailFrom)
        throw std::bad_alloc();
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept {
    return operator new(size, nothrow);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

namespace {

class OutOfMemoryTest : public GenerateCommandTest {};

// Wherever the memory runs out, in the relief's plan, a region's layout or
// grid, or the nodes of the kit's pieces, the run says so in words and
// leaves nothing behind.
TEST_F(OutOfMemoryTest, ARunOutOfMemoryAnywhereSaysSoAndWritesNothing) {
    MakeWorld(1, 1, "128", "128");
    inputs.Relief = {60, 3, 2, 4};
    // From a limit below a region's smallest table (a byte a node) up to one
    // the whole run fits under.
    int failed = 0;
    for (std::size_t limit = 16384; limit <= std::size_t{1} << 28; limit *= 2) {
        std::string message;
        {
            const MemoryLimit held(limit);
            message = Failure();
        }
        if (message.empty())
            break;
        ++failed;
        EXPECT_TRUE(message.starts_with("Not enough memory for ")) << limit << ": " << message;
        EXPECT_TRUE(NothingWritten()) << limit;
    }
    EXPECT_GT(failed, 3) << "the limits reach no stage of the run";
    EXPECT_TRUE(HoldsMap(folder, SystemFiles())) << "the run succeeds once the memory is there";
}

} // namespace
