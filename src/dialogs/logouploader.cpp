/*
 * Lets the user pick a picture, crop it and scale it down for a device's home screen. Open fills
 * the cropper, then Crop or All Image goes through prepareImage(), which keeps the full result in
 * _prepared and shows a smaller preview. Save writes _prepared to a PNG file. The device's connect
 * and disconnect signals drive the LED and, with the picture's size, decide whether Upload is
 * enabled. One timer, running for the widget's whole life, clears status texts.
 */
#include "dialogs/logouploader.h"

#include <QFileInfo>
#include <QStandardPaths>

#include "device/device.h"
#include "mainwindow/windowprompter.h"
#include "ui_logouploader.h"
#include "widgets/imagecropper.h"

namespace {

// Shrinks but does not enlarge, keeping the proportions: 1000 x 500 into 400 x 400 gives 400 x
// 200, while 300 x 200 comes back unchanged.
QPixmap fitInto(const QPixmap &image, int width, int height)
{
    if (image.width() > width || image.height() > height)
        return image.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

QString sizeText(const QSize &size)
{
    return QStringLiteral("(%1 x %2)").arg(size.width()).arg(size.height());
}

} // namespace

LogoUploader::LogoUploader(QWidget *parent)
    : QWidget(parent)
    , _form(std::make_unique<Ui::LogoUploader>())
    , _ledGray(QStringLiteral(":/icons/icons/led_gray.png"))
    , _ledRed(QStringLiteral(":/icons/icons/led_red.png"))
    , _ledGreen(QStringLiteral(":/icons/icons/led_green.png"))
    , _imageFolder(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))
{
    _form->setupUi(this);
    _form->croppedImage->setStyleSheet(QStringLiteral("background-color: #606060;"));
    _form->croppedImage->setAlignment(Qt::AlignCenter);
    _form->imageCropper->setBackgroundColor(Qt::lightGray);
    _form->imageCropper->setCroppingRectBorderColor(Qt::red);
    connect(&_timer, &QTimer::timeout, this, &LogoUploader::timer_timeout);
    _timer.start(TickMs);
}

LogoUploader::~LogoUploader() = default;

WindowPrompter *LogoUploader::prompter() const
{
    // A prompter set on this object takes precedence over the program's standard one.
    return _prompter ? _prompter : WindowPrompter::standard();
}

Device *LogoUploader::device() const
{
    return _device;
}

void LogoUploader::setDevice(Device *device)
{
    // Must run while _device still names the former device. Otherwise that device would go on
    // moving the LED, and setting the same device twice would connect its signals twice.
    disconnectDevice();
    _device = device;
    if (device) {
        _form->label_Title->setText(tr("Home Screen Config") + QStringLiteral(" - ") +
                                    device->getInfo(Device::DeviceInfo::e_Device_ID) + QStringLiteral(" (") +
                                    device->getInfo(Device::DeviceInfo::e_Device_IP) + QStringLiteral(")"));
        connect(device, &Device::g_connected, this, &LogoUploader::g_connected);
        connect(device, &Device::g_disconnected, this, &LogoUploader::g_disconnected);
    }
    _form->imageCropper->setImage(QPixmap());
    // These controls need a picture and stay off until one is opened or, for Save, prepared.
    for (QWidget *control : {static_cast<QWidget *>(_form->btnAllImage), static_cast<QWidget *>(_form->btnCrop),
                             static_cast<QWidget *>(_form->btnSave), static_cast<QWidget *>(_form->cbProportionFixed)})
        control->setEnabled(false);
    _form->croppedImage->setPixmap(QPixmap());
    _form->imageCropper->resetCroppingRect();
    _form->label_source->clear();
    _form->label_target->clear();
    // The page is only opened for an online device, which sends no new "connected" while it
    // stays up: the LED and Upload start from what the device is now.
    _connected = device && device->isOnline();
    _form->label_connectStatus->setPixmap(_connected ? _ledGreen : _ledGray);
    // Comes last because it reads both _connected and the preview cleared above.
    updateUploadEnabled();
}

void LogoUploader::updateUploadEnabled()
{
    // setDevice() and Open clear the preview but leave _prepared holding the former picture, so
    // its size alone must not enable Upload.
    const bool shown = !_form->croppedImage->pixmap().isNull();
    // Both sides must reach the minimum: scaling a long, thin picture down to the maximum can
    // leave its short side below it.
    _form->btn_ok->setEnabled(_connected && shown && _prepared.width() >= MinUploadSize &&
                              _prepared.height() >= MinUploadSize);
}

void LogoUploader::on_btnOpen_clicked()
{
    const QString path =
        prompter()->openFileName(this, tr("Open Image File"), _imageFolder, tr("Image formats (*.png *.jpg *.jpeg)"));
    // An empty path means the user cancelled; the current picture stays.
    if (path.isEmpty())
        return;
    // The former result no longer belongs to the picture being opened; clearing it makes
    // updateUploadEnabled() below turn Upload off until Crop or All Image is clicked.
    _form->croppedImage->setPixmap(QPixmap());
    _form->btnAllImage->setEnabled(true);
    _form->btnCrop->setEnabled(true);
    _form->cbProportionFixed->setEnabled(true);
    _form->btnSave->setEnabled(false);
    const QPixmap image(path);
    _form->imageCropper->setImage(image);
    _form->label_source->setText(sizeText(image.size()));
    updateUploadEnabled();
    // The next Open starts in this folder; the first one starts in the user's pictures folder.
    _imageFolder = QFileInfo(path).absolutePath();
}

void LogoUploader::on_btnCrop_clicked()
{
    prepareImage(_form->imageCropper->croppedImage());
}

void LogoUploader::on_btnAllImage_clicked()
{
    prepareImage(_form->imageCropper->fullImage());
}

void LogoUploader::prepareImage(const QPixmap &image)
{
    // Limits the picture to the maximum upload size; the size label shows the result after this
    // scaling.
    const QPixmap prepared = fitInto(image, MaxWidth, MaxHeight);
    _form->label_target->setText(sizeText(prepared.size()));
    _prepared = prepared.copy();
    // The preview is scaled a second time for display only; Save and the size check use _prepared.
    _form->croppedImage->setPixmap(fitInto(prepared, PreviewSize, PreviewSize));
    updateUploadEnabled();
    _form->btnSave->setEnabled(true);
}

void LogoUploader::on_cbProportionFixed_clicked()
{
    _form->imageCropper->setProportionFixed(_form->cbProportionFixed->isChecked());
}

void LogoUploader::on_btnSave_clicked()
{
    const QString path = prompter()->saveFileName(this, tr("Save Image"),
                                                  QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                                  tr("PNG (*.png)"));
    if (path.isEmpty())
        return;
    if (_prepared.save(path, "PNG"))
        setStatusText(tr("Image file is saved successfully."), false, StatusTicks);
    else
        setStatusText(tr("Failed to save the image file."), true, StatusTicks);
}

void LogoUploader::on_btn_ok_clicked()
{
    // Nothing carries the picture to these devices; the access is asked so that the password
    // is known once a transfer exists.
    if (_device)
        Device::requestSettingsAccess(_device.data(), Device::e_BindToNextOperation);
}

void LogoUploader::disconnectDevice()
{
    // Cuts just the two connections made by setDevice(); without a device there is nothing to do.
    if (Device *device = _device.data()) {
        disconnect(device, &Device::g_connected, this, &LogoUploader::g_connected);
        disconnect(device, &Device::g_disconnected, this, &LogoUploader::g_disconnected);
    }
}

void LogoUploader::on_btn_cancel_clicked()
{
    disconnectDevice();
    // With the signals cut, the state could no longer follow the device; setDevice() reads it
    // afresh at the next opening.
    _connected = false;
    Q_EMIT myClose(QStringLiteral("LogoUploader"), false);
}

void LogoUploader::setStatusText(const QString &text, bool isError, int ticks)
{
    _form->labelInfo->setStyleSheet(isError ? QStringLiteral("QLabel{color: red;}") : QStringLiteral("QLabel{color: blue;}"));
    _form->labelInfo->setText(text);
    // Replaces the count of an earlier text, so a new message gets its full number of ticks.
    _statusTicks = ticks;
}

void LogoUploader::timer_timeout()
{
    // Compares before decrementing: a text given 3 ticks sees 3, 2 and then 1, when it is cleared.
    // The timer runs freely, so the first tick may come early. Clearing sets the count to -1,
    // which leaves the label alone on the ticks that follow.
    if (_statusTicks-- == 1)
        setStatusText(QString(), false, -1);
}

void LogoUploader::g_connected()
{
    _connected = true;
    _form->label_connectStatus->setPixmap(_ledGreen);
    updateUploadEnabled();
}

void LogoUploader::g_disconnected()
{
    _connected = false;
    // Red marks a connection lost while the page is in use; gray is the mark of a device that was
    // not online when it was set.
    _form->label_connectStatus->setPixmap(_ledRed);
    updateUploadEnabled();
}
