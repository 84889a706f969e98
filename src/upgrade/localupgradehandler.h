#pragma once

// ZeloDesk's client of the local upgrade server ZeloDepot. So far it holds the outcome of every
// request to the server, which the requester makes from the HTTP code.
class LocalUpgradeHandler final
{
public:
    enum StatusCode : int {
        StatusCodeOK = 0,
        // No answer from the server, an answer that cannot be read, or a request never sent.
        StatusCodeInternalErorr = 1,
        StatusCodeTimeout = 2,
        StatusCodeServerError = 3,
        StatusCodeNotFound = 4,
        StatusCodeUnauthorized = 5,
    };

    LocalUpgradeHandler() = delete;
};
