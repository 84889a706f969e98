#pragma once

// Scope of the REST request codes (`opt`). Every request the program sends carries a code from
// 128 to 199 that tells its callbacks which endpoint answered; the endpoint table names them.
class RESTfulOpt
{
public:
    enum RequestCode : int {
        e_LocalUpgradeStart = 195,
    };

    static constexpr int FirstRequestCode = 128;
    static constexpr int LastRequestCode = 199;
};
