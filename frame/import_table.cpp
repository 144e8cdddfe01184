/*
 * Defines the writable slot that the host fills with its services.
 */
#include "import_table.h"

extern "C" {
// The services entry must stay first: panel_services() reads index 0.
constinit ImportEntry ImportTable[2] = {
    {.id = kPanelServicesImportId, .pointer = nullptr},
    {.id = 0, .pointer = nullptr},
};
}
