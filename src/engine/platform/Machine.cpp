/*
 * Reads the system's machine id file without its line end; a failed read gives an empty text.
 */
#include "engine/platform/Machine.h"

#include "engine/core/Strings.h"
#include "engine/platform/Files.h"

namespace tapgrove {

std::string MachineId()
{
    try {
        return std::string(Trim(Files::Read("/etc/machine-id")));
    } catch (const FileError&) {
        return {};
    }
}

} // namespace tapgrove
