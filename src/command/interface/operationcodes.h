#pragma once

// Whether a command code with a sub-operation reads from or writes to a device: RESTful request
// codes 128 to 255 read with sub-operation 0 and write with any other; every other code below 640
// asks the option catalogue for the access kind of (code, subopt). Codes 640 and above are neither.
bool isReadableOperationCode(int code, int subopt);
bool isWritableOperationCode(int code, int subopt);
// Whether the option catalogue lets option.subopt be read (subopt -1: the option as a whole).
bool isQueryableOperation(int option, int subopt);
