#pragma once

#include <QtGlobal>

// Every wait, bound and size of one device upgrade in one record, so tests (and a test run of the
// program) can shorten them without touching the sequence. The defaults are what the devices
// expect in the field.
struct UpgradeTiming
{
    // The device's upgrade channel (UDP) and upgrade web service (HTTPS).
    quint16 upgradeUdpPort = 20301;
    quint16 upgradeHttpsPort = 9444;

    // One cycle of the device-info and password-state queries, and of each password proof.
    int queryCycleMs = 2000;
    int queryCycles = 5;
    // Before asking again a device that did not say whether it is upgrading.
    int upgradingUnknownPauseMs = 10000;
    // After the trigger, before the completion poll starts, and one cycle of that poll.
    int pollPauseMs = 20000;
    int pollCycleMs = 5000;
    // How often a wait looks for replies that have come in; a wait still ends at once on cancel.
    int replyCheckMs = 20;

    // HTTPS: the time to connect, the bound on a whole small request, and how long an upload may
    // hand over no body bytes before it counts as stalled.
    int connectTimeoutSecs = 10;
    int requestTimeoutMs = 60000;
    int sendTimeoutMs = 30000;
    // The longest an image upload's loop sleeps before it looks at the cancel flag and its clocks.
    int transferWaitMs = 1000;
    // After an image body is sent: base + one second for every 1.5 MiB of it.
    int replyTimeoutBaseMs = 60000;
    // Progress signals during an upload at most this often, plus one per finished body.
    int progressIntervalMs = 1000;
    // Images of protocol "2.0" devices travel in pieces of at most this many bytes.
    qint64 pieceSize = 524288000;

    // Waits cut down for simulated devices, which answer at once: what a test run of the program
    // and the benchmark use.
    static UpgradeTiming shortWaits()
    {
        UpgradeTiming timing;
        timing.queryCycleMs = 300;
        timing.upgradingUnknownPauseMs = 300;
        timing.pollPauseMs = 50;
        timing.pollCycleMs = 150;
        timing.replyCheckMs = 10;
        timing.connectTimeoutSecs = 3;
        timing.requestTimeoutMs = 5000;
        timing.sendTimeoutMs = 3000;
        timing.replyTimeoutBaseMs = 3000;
        timing.transferWaitMs = 100;
        timing.progressIntervalMs = 100;
        return timing;
    }

    // The time allowed for a device's reply after an image body of that many bytes.
    qint64 replyTimeoutMs(qint64 bodyBytes) const
    {
        return qint64(double(bodyBytes / 1048576) / 1.5 * 1000.0) + replyTimeoutBaseMs;
    }
};
