#include "platform/file_system.h"

FileSystem& SystemFiles() {
    static SystemFileSystem files;
    return files;
}
