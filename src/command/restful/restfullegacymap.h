#pragma once

// The legacy operation under which the result of a RESTful request is reported, so that devices
// and pages see one vocabulary whichever path a device uses. Process-wide, read-only table.
namespace RESTfulLegacyMap {

struct LegacyPair
{
    int option = 0;
    int subOperation = 0;
};

// The legacy option of a request code; 0 when the code has no legacy counterpart.
unsigned legacyCmdFor(int requestCode);

// The legacy pair of (request code, sub-operation); the request's own pair when the table has
// none for it.
LegacyPair remap(int requestCode, int subOperation);

} // namespace RESTfulLegacyMap
