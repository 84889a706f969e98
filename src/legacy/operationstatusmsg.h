#pragma once

#include <QString>

// The one-sentence result texts of device operations. Status: 0 failed without an answer,
// 1 in progress, 2 succeeded, 3 the device answered with errorCode; anything else gives an empty
// text, as do the sub-operations of an operation that has no sentence for them (queries).
QString getOperationStatusMsg(int optionId, int subOperationId, int status, unsigned errorCode);

// The text of a general error code of the command layer; empty for codes without one.
QString getGeneralErrorMsg(unsigned code);
