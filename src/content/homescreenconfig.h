#pragma once

#include "devopt/homescreenconfigdelegates.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class homescreenconfig;
}

namespace __homescreenconfig {
class ImageCacheHandler;

// The remove button in a background picture's row.
class ItemRemoveWidget final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ItemRemoveWidget)

public:
    explicit ItemRemoveWidget(QWidget *parent = nullptr);

signals:
    void sig_removeClicked(bool checked);
};

} // namespace __homescreenconfig

// The records and delegate interfaces the editor works with live in this namespace, so the
// editor is declared in it too: homescreenconfig::LayoutOptions and the rest read as written.
namespace homescreenconfig {

// Edits what a device's home screen shows, for one device or for a set of devices: the layout
// section switches information blocks on and off, the background section chooses the device's
// default background or the user's own pictures. It never talks to a device: "Apply" hands the
// values to the delegates its owner installed.
class homescreenconfig final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(homescreenconfig)

public:
    using LayoutOptions = ::homescreenconfig::LayoutOptions;

    // The cache defaults to the process's one over the user's background folder.
    explicit homescreenconfig(QWidget *parent = nullptr, __homescreenconfig::ImageCacheHandler *cache = nullptr);
    ~homescreenconfig() override;

    // 1 = layout section only, 2 = background section only, 3 = both, each collapsible; any
    // other value is only recorded.
    void setOption(int variant);
    int option() const { return _option; }
    // 1 = layout expanded, 2 = background expanded (and loaded), else both collapsed. The mode
    // is shared by every instance, so a new editor opens the section last open in any of them.
    void setMode(int mode);
    static int currentMode();

    void setMultiDeviceMode(bool on);
    bool isMultiDeviceMode() const { return _multiDevice; }
    void setConfigDelegate(ConfigDelegate *delegate);
    void setOptionVisibility(const LayoutOptions &mask);
    LayoutOptions getLayoutOptions() const;
    void applyLayoutOptions(const LayoutOptions &options);

    void setBackgroundSettingDelegate(BackgroundSettingDelegate *delegate);
    BackgroundSetting getBackgroundSetting() const;
    bool isCustomBackgroundSelected() const;
    void scheduleRefresh();
    void scheduleResizeToContent();
    void reload();
    bool addBackgroundImageTableItem(const QString &tableName, const QString &cachedPath);

    // The folder the file dialog opens in, shared by every instance.
    static QString lastImageFolder;
    // Replaces the file dialog of "Add" (tests).
    using FileChooser = std::function<QStringList(QWidget *parent, const QString &folder)>;
    void setFileChooser(FileChooser chooser) { _chooseFiles = std::move(chooser); }

    QTimer *refreshTimer() { return &_refreshTimer; }

public slots:
    void saveList(const QStringList &cachedPaths);
    void saveList();

signals:
    void sig_settingsChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_cbDeviceName_clicked(bool checked);
    void on_cbEthernet_clicked(bool checked);
    void on_cbWifi_clicked(bool checked);
    void on_cbMeetingID_clicked(bool checked);
    void on_cbQrCode_clicked(bool checked);
    void on_cbMirroringInfo_clicked(bool checked);
    void on_cbSignageInfo_clicked(bool checked);
    void on_cbUsage_clicked(bool checked);
    void on_cbOWNCONF_clicked(bool checked);
    void on_cbUsageKickstick_clicked(bool checked);
    void on_cbUsageZeloBeamApp_clicked(bool checked);
    void on_cbUsageWebBrowser_clicked(bool checked);
    void on_cbUsageMirroring_clicked(bool checked);
    void on_cbUsageOWNCONF_clicked(bool checked);
    void on_btnHomeScrCfg_clicked(bool checked);
    void on_gbHomeScrCfg_clicked(bool checked);
    void on_gbHomeScrBG_clicked(bool checked);
    void on_rbHomeScrBgDefault_clicked(bool checked);
    void on_rbHomeScrBgCustomBG_clicked(bool checked);
    void on_btnReload_clicked(bool checked);
    void on_btnAddFile_clicked(bool checked);
    void on_btnDeleteFile_clicked(bool checked);
    void on_btnHomeScrBG_clicked(bool checked);
    void on_btnHomeScrBGcancel_clicked(bool checked);

    void slot_onCellEntered(int row, int column);
    void slot_onIemRemoveClicked(bool checked);
    void slot_onCacheObtained(const QString &tableName, const QString &cachedPath);
    void slot_onCacheFinished();
    void slot_resetFlags();
    void slot_refreshTimeout();
    void resizeToContent();

private:
    void loadLayout(const LayoutOptions &options);
    bool layoutChanged() const;
    void onOptionClicked();
    void loadBackgroundSection();
    void setBackgroundChoiceEnabled(bool enabled);
    void clearTable();
    QString tableName(int row) const;
    QString displayName(const QString &tableName) const;

    Ui::homescreenconfig *_ui;
    int _option = 3;
    bool _multiDevice = false;
    LayoutOptions _layout;
    BackgroundSetting _background;
    std::unique_ptr<ConfigDelegate> _configDelegate;
    std::unique_ptr<BackgroundSettingDelegate> _backgroundDelegate;
    QTimer _wheelTimer;
    QTimer _refreshTimer;
    QTimer _resizeTimer;
    bool _wheelScrolling = false;

    QPointer<__homescreenconfig::ImageCacheHandler> _cache;
    FileChooser _chooseFiles;
};

} // namespace homescreenconfig
