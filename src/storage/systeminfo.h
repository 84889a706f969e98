#pragma once

#include "storage/paramset.h"

// A parameter set that owns its key-value text and reads it through its own key table.
class HttpParamCodecData
{
public:
    virtual ~HttpParamCodecData() = default;
    virtual void setValue(int key, const QString &text) = 0;
    virtual QString value(int key) const = 0;

    KeyValueText params;

protected:
    HttpParamCodecData() = default;
    explicit HttpParamCodecData(const KeyValueText &text)
        : params(text)
    {
    }
};

// The settings of the data-storage service, sent base64-encoded in the login reply.
class SystemInfo final : public HttpParamCodecData
{
public:
    enum Key {
        e_Version = 0,
        e_Protocol,
        e_Api,
        e_MaxReqSize,
        e_MaxFileSize,
        e_DataEncoding,
    };
    static constexpr ParamKey keys[] = {
        {"Version"},
        {"Protocol"},
        {"Api"},
        {"MaxReqSize"},
        {"MaxFileSize"},
        {"DataEncoding"},
    };

    SystemInfo() = default;
    explicit SystemInfo(const QString &serviceSettings)
        : HttpParamCodecData(KeyValueText(serviceSettings, true))
    {
    }

    void setValue(int key, const QString &text) override
    {
        ParamText::write(params, keys, int(std::size(keys)), key, text);
    }
    QString value(int key) const override { return ParamText::read(params, keys, int(std::size(keys)), key); }
};
