#pragma once

#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

class Device;
class WindowPrompter;

namespace Ui {
class LogoUploader;
}

// The page "Home Screen Config" of devices with firmware of the first generation: the
// administrator opens a PNG or JPEG picture, takes a cropped part or the whole of it, sees it
// prepared (at most 700 x 300) and saves it as PNG. Upload asks the device for settings access;
// the transfer itself is not defined for these devices. The device manager page keeps one page,
// binds it to a device for each use, and Back hands it back with myClose("LogoUploader", false).
// GUI thread only.
class LogoUploader final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LogoUploader)

public:
    static constexpr int MaxWidth = 700;
    static constexpr int MaxHeight = 300;
    static constexpr int PreviewSize = 256;
    static constexpr int MinUploadSize = 64;
    static constexpr int TickMs = 1000;
    static constexpr int StatusTicks = 10;
    static constexpr qint32 InitialTicks = 9999999;

    explicit LogoUploader(QWidget *parent = nullptr);
    ~LogoUploader() override;

    void setDevice(Device *device);
    Device *device() const;
    // The boxes and file dialogs; null restores the real ones.
    void setPrompter(WindowPrompter *prompter) { _prompter = prompter; }

    // Scales the picture into the prepared image and its preview.
    void prepareImage(const QPixmap &image);
    QPixmap preparedImage() const { return _prepared; }
    bool isConnected() const { return _connected; }
    void setStatusText(const QString &text, bool isError, int ticks);
    qint32 statusTicks() const { return _statusTicks; }

Q_SIGNALS:
    void myClose(QString name, bool isOK);

public Q_SLOTS:
    void timer_timeout();
    void g_connected();
    void g_disconnected();

private Q_SLOTS:
    void on_btnOpen_clicked();
    void on_btnCrop_clicked();
    void on_btnAllImage_clicked();
    void on_cbProportionFixed_clicked();
    void on_btnSave_clicked();
    void on_btn_ok_clicked();
    void on_btn_cancel_clicked();

private:
    WindowPrompter *prompter() const;
    void updateUploadEnabled();
    void disconnectDevice();

    std::unique_ptr<Ui::LogoUploader> _form;
    QPointer<Device> _device;
    WindowPrompter *_prompter = nullptr;
    bool _connected = false;
    QPixmap _ledGray;
    QPixmap _ledRed;
    QPixmap _ledGreen;
    QPixmap _prepared;
    QString _imageFolder;
    qint32 _statusTicks = InitialTicks;
    QTimer _timer;
};
