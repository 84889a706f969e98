// The legacy command channel's reading of reply datagrams: each input is one datagram from the
// device's address and port, as the socket layer queues it, and also one upgrade progress text
// of that device. Every item the channel hands on goes through the reply mapping, as the command
// sender does with it.

#include "fuzzsupport.h"

#include "devopt/replydata.h"
#include "legacy/communication.h"
#include "legacy/communicationcmd.h"
#include "transport/socket/managedudpsocket.h"
#include "transport/socket/socketmanager.h"

#include <QCoreApplication>
#include <QHostAddress>

#include <memory>

namespace {

const QString DeviceIp = QStringLiteral("127.0.0.9");

struct Heard
{
    int replies = 0;
    int ends = 0;
    int lastOption = -1;
    int lastSub = 0;
    QByteArray lastPayload;
};

// Made once and never destroyed: the socket layer's threads live until the process ends.
struct Channel
{
    Channel()
    {
        Communication::setUpgradeProgressPort(0);
        channel = new Communication(nullptr, manager);
        channel->setDeviceIp(DeviceIp);
        QObject::connect(channel, &Communication::s_REPLY, [this](int option, int sub, int argument,
                                                                   const QByteArray &payload) {
            ++heard.replies;
            heard.lastOption = option;
            heard.lastSub = sub;
            heard.lastPayload = payload;
            DevOptDef::REPLY_DATA *data = nullptr;
            (void)CommunicationCmd::mapReplyToOptResult(option, sub, argument, payload, &data);
            delete data;
        });
        QObject::connect(channel, &Communication::s_PROTOCOL_END, [this] { ++heard.ends; });
    }

    SocketManagerUV::SocketManager *manager = new SocketManagerUV::SocketManager;
    Communication *channel = nullptr;
    Heard heard;
};

Channel &channel()
{
    static Channel *instance = new Channel;
    return *instance;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication *application = new QCoreApplication(*argc, *argv);
    Q_UNUSED(application)
    FUZZ_CHECK(channel().channel->socket());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Channel &c = channel();
    const QByteArray datagram = FuzzSupport::bytes(data, size);

    c.heard = Heard();
    c.channel->socket()->slot_incommingData(datagram, QHostAddress(DeviceIp), Communication::DevicePort);
    FUZZ_CHECK(!c.channel->socket()->hasPendingDatagrams());
    // A datagram whose length byte is its size is one item, handled or skipped, then the end;
    // anything else is dropped without a word to the listeners.
    const bool wellFormed = size >= 4 && size <= 255 && data[0] == size;
    FUZZ_CHECK(c.heard.ends == (wellFormed ? 1 : 0));
    FUZZ_CHECK(c.heard.replies <= c.heard.ends);
    if (c.heard.replies) {
        FUZZ_CHECK(c.heard.lastOption == data[1]);
        FUZZ_CHECK(c.heard.lastPayload.size() <= Communication::MaxDatagramLength);
    }

    c.heard = Heard();
    const QString text = QString::fromUtf8(datagram);
    c.channel->slot_incommingUpgradeMsg(DeviceIp, text);
    FUZZ_CHECK(c.heard.replies == (text.count(QLatin1Char('#')) == 1 ? 1 : 0));
    if (c.heard.replies)
        FUZZ_CHECK(c.heard.lastOption == 60 && c.heard.lastSub == 1);
    return 0;
}
