#pragma once

#include <QFrame>

// A frame that takes a firmware package file dragged onto it from the desktop or a file manager:
// only a local file whose name ends in exactly "zpkg" is accepted, anything else is refused
// without a word.
class DropableFrame final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DropableFrame)

public:
    explicit DropableFrame(QWidget *parent = nullptr);

    // Whether a dragged local path names a package file, after the clean-up of "file://" forms
    // and line breaks that some file managers leave in the path.
    static bool isPackagePath(const QString &localPath);

signals:
    void sig_filePath(const QString &path);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};
