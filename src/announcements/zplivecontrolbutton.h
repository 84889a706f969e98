#pragma once

#include <QWidget>

#include "announcements/zplivesourceitem.h"

namespace Ui {
class ZpLiveControlButton;
}

class ListMenuButton;
class QPushButton;

// The session control of the hub page's top bar: a start/stop button joined to a drop-down menu
// of source candidates. State 0 (no session) starts on a click, state 1 (running) stops; any other
// state makes the click do nothing. A chosen menu entry is reported by its device id, the empty
// text for the "None" entry.
class ZpLiveControlButton final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ZpLiveControlButton)

public:
    enum Part {
        e_StartControl = 1,
        e_SourceControl = 2,
    };

    explicit ZpLiveControlButton(QWidget *parent = nullptr);
    ~ZpLiveControlButton() override;

    void setSessionState(int state);
    int sessionState() const { return _sessionState; }
    // parts is a mask of Part.
    void setPartsEnabled(int parts, bool enabled);
    void setSources(const ZpLiveSourceItems &candidates, const ZpLiveSourceItem &current);

    QPushButton *startControl() const;
    ListMenuButton *sourceControl() const;

Q_SIGNALS:
    void sig_startSession();
    void sig_stopSession();
    void sig_changeSource(const QString &deviceId);

public Q_SLOTS:
    void on_btnStartControl_clicked(bool checked = false);
    void slot_onSourceSelected(const QString &deviceId);

private:
    Ui::ZpLiveControlButton *ui = nullptr;
    int _sessionState = 0;
};
