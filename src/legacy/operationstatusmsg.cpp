/*
 * Finds the sentence for the state of a device operation in a constant table. The row for the
 * option and sub-operation holds four texts indexed by status, and render turns the chosen one
 * into words from the message catalogue, the device's error text or the general-error marker. An
 * option with no row at all falls back to default texts, while one that has rows, but none for the
 * sub-operation, gives an empty text. General error codes have a separate lookup by index.
 */
#include "legacy/operationstatusmsg.h"

#include "core/messages.h"
#include "devopt/genericerror.h"
#include "legacy/communication.h"

#include <QDebug>

#include <array>

namespace {

// How one phase of one operation is worded.
enum class Kind {
    Empty,        // no text
    Catalogue,    // catalogue id followed directly by suffix
    Device,       // the device's own error text for the code
    CodeIs,       // catalogue id when the code equals `code`, otherwise otherId
    MarkerTo19,   // codes 0-19: the general-error marker; above: "Fail"
    IdTo19,       // codes 0-19: catalogue id; above: "Fail"
};

// Which fields count depends on kind: Catalogue uses id and suffix, CodeIs uses id, code and
// otherId, IdTo19 uses id, and the rest use none.
struct Text
{
    Kind kind = Kind::Empty;
    int id = 0;
    const char *suffix = "";
    unsigned code = 0;
    int otherId = 0;
};

constexpr int AnySub = -1;
// From here to WentWrong the numbers are message catalogue ids, not status values or device codes.
constexpr int Fail = 4;
constexpr int Success = 5;
constexpr int InProgress = 120;
constexpr int WentWrong = 45;
constexpr unsigned LastGeneralCode = 19;

constexpr Text id(int catalogueId, const char *suffix = "")
{
    return Text{Kind::Catalogue, catalogueId, suffix};
}
constexpr Text None{};
constexpr Text Device{Kind::Device};
constexpr Text codeIs(unsigned code, int idIf, int idElse)
{
    return Text{Kind::CodeIs, idIf, "", code, idElse};
}
constexpr Text Marker{Kind::MarkerTo19};
// With this text code 19 still gives message 169, and code 20 gives the plain "Fail" message.
constexpr Text UploadFailed{Kind::IdTo19, 169};

using Phases = std::array<Text, 4>;

// The position is the status, 0 to 3, so the order of the four texts must not change.
constexpr Phases Generic = {id(WentWrong), id(InProgress, ".."), id(Success), Device};
constexpr Phases Query = {None, None, None, Marker};
constexpr Phases Plain = {id(Fail), id(InProgress, ".."), id(Success), Marker};

struct Row
{
    int option;
    int sub; // AnySub: every sub-operation of the option
    Phases phases;
};

// Works on its own copy, so the shared set passed in stays as it is. Hub gets message 221 for both
// failures and keeps the progress and success texts of Plain.
constexpr Phases fixedFailure(int failId, Phases phases)
{
    phases[0] = id(failId);
    phases[3] = id(failId);
    return phases;
}

const Phases Display = {id(41), id(42), id(40), Device};
const Phases Hub = fixedFailure(221, Plain);

// Searched from the top and the first match wins, so an AnySub row must come after any specific
// rows of its option. Adding the first row for an option also takes its other sub-operations off
// the default texts.
const Row Rows[] = {
    {33, 0, Generic},
    {39, 1, Generic},
    {39, 2, Generic},
    {51, 1, {id(34), id(7, "..."), id(33), Device}},
    {51, 2, {id(36), id(37, "..."), id(35), Device}},
    {52, 1, Display},
    {53, 1, Display},
    {71, 1, Display},
    {58, 1, {id(29), None, id(24), Device}},
    {59, AnySub, {id(31), id(32), id(30), Device}},
    {60, AnySub, Generic},
    {61, 0, {id(28), id(27, " ..."), id(23), Device}},
    {62, 0, {id(26), id(25, " ..."), id(23), Device}},
    {62, 1, {id(Fail), id(InProgress, " ..."), id(Success), Device}},
    {63, 1, {id(WentWrong), id(95), id(49), Device}},
    {66, 1, {id(WentWrong), id(InProgress, ".."), id(119), Device}},
    {67, 1, Generic},
    {67, 3, Generic},
    {67, 5, Generic},
    {67, 6, Generic},
    {67, 8, Generic},
    {73, 1, {id(WentWrong), id(InProgress, ".."), id(Success), id(WentWrong)}},
    {74, 1, Generic},
    {75, 1, Generic},
    {76, AnySub, Generic},
    {79, 0, {id(11), id(8), id(9), codeIs(24, 10, 11)}},
    {80, 0, {id(15), id(12), id(13), codeIs(23, 14, 15)}},
    {80, 4, {id(15), id(12), id(13), codeIs(23, 14, 15)}},
    {81, 1, Generic},
    {82, 1, Generic},
    {83, 1, Generic},
    {84, 1, Generic},
    {85, 1, Generic},
    {86, 1, Generic},
    {86, 2, Generic},
    {86, 4, Generic},
    {86, 5, Generic},
    {87, 1, Generic},
    {87, 2, Generic},
    {90, 1, Generic},
    {91, 1, Generic},
    {91, 3, Generic},
    {103, 1, {None, None, id(52), Device}},
    {103, 100, {id(20), id(95, "..."), id(19), id(20)}},
    {103, 101, {id(22), id(299, "..."), id(21), id(22)}},
    {103, 102, {id(314), id(95, "..."), id(Success), id(314)}},
    {103, 103, {id(167), id(299, "..."), id(300), id(167)}},
    {104, 1, Generic},
    {256, 1, Hub},
    {256, 3, Hub},
    {257, 1, fixedFailure(219, Plain)},
    {257, 2, fixedFailure(220, Plain)},
    {400, 0, Query},
    {401, 0, Query},
    {401, 1, Plain},
    {454, 0, Plain},
    {455, 0, {id(Fail), id(InProgress, ".."), id(Success), UploadFailed}},
    {455, 1, {id(Fail), id(InProgress, ".."), id(Success), UploadFailed}},
};

QString catalogue(int catalogueId)
{
    return Messages::getInstance()->get(catalogueId);
}

QString render(const Text &text, unsigned code)
{
    switch (text.kind) {
    case Kind::Empty:
        return QString();
    case Kind::Catalogue:
        return catalogue(text.id) + QLatin1String(text.suffix);
    case Kind::Device:
        return Communication::getDeviceErrorMsg(code);
    case Kind::CodeIs:
        // For option 79, sub-operation 0, code 24 gives message 10 and every other code message
        // 11.
        return catalogue(code == text.code ? text.id : text.otherId);
    case Kind::MarkerTo19:
        // The comparison comes first, so the cast to int only sees 0 to 19 and cannot change the
        // value.
        return code <= LastGeneralCode ? DevDef::formatGenericError(int(code)) : catalogue(Fail);
    case Kind::IdTo19:
        return catalogue(code <= LastGeneralCode ? text.id : Fail);
    }
    // Reached only by a value outside the enumeration. With no default label in the switch,
    // compilers can warn when a new kind is not handled.
    return QString();
}

// Operations without rows of their own.
constexpr Phases Default = {id(Fail), None, id(Success), id(Fail)};

} // namespace

QString getOperationStatusMsg(int optionId, int subOperationId, int status, unsigned errorCode)
{
    // Keeps status within the four places of the arrays indexed below.
    if (status < 0 || status > 3)
        return QString();
    // Tells an option without rows from one whose rows lack this sub-operation: option 40 gets the
    // default texts, while option 52 with sub-operation 0 gets none.
    bool optionKnown = false;
    for (const Row &row : Rows) {
        if (row.option != optionId)
            continue;
        optionKnown = true;
        if (row.sub == AnySub || row.sub == subOperationId)
            return render(row.phases[status], errorCode);
    }
    return optionKnown ? QString() : render(Default[status], errorCode);
}

QString getGeneralErrorMsg(unsigned code)
{
    qDebug() << "getGeneralErrorMsg" << code;
    // Indexed by the code; 0 means no text.
    static constexpr std::array<int, LastGeneralCode + 1> Ids = {
        0, 56, Fail, 195, 56, WentWrong, 54, 38, 34, 36, 178, 44, Fail, 0, 0, 0, 156, 282, 317, WentWrong,
    };
    // The range test must come first, as it guards the array access after it. Code 7 gives message
    // 38; codes 0, 13, 14, 15 and those above 19 give an empty text.
    if (code > LastGeneralCode || Ids[code] == 0)
        return QString();
    return catalogue(Ids[code]);
}
