#pragma once

#include "transport/rest/restfuldata.h"

// The gzip body codec (content encoding 1). Stateless, so one instance serves every thread;
// decoding refuses output beyond the 64 MiB limit of network bodies.
class GzipCompressor final : public RESTfulData::DataEncodingHandler
{
public:
    GzipCompressor();

    // The process-wide instance that the data-storage clients offer to the encoder registry.
    static GzipCompressor *sharedInstance();

    QByteArray encode(const QByteArray &data) override;
    QByteArray decode(const QByteArray &data) override;
};
