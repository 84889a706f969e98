/*
 * Lets a package file be dropped onto a frame: a drag is accepted or refused on entry by its first
 * URL, and a drop emits that URL's local path through sig_filePath. The suffix is tested on entry
 * only, and the move and drop handlers build on that decision. Files are judged by name, never
 * opened.
 */
#include "upgrade/dropableframe.h"

#include <QDebug>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QUrl>

DropableFrame::DropableFrame(QWidget *parent)
    : QFrame(parent)
{
    // Without this Qt delivers no drag or drop events here.
    setAcceptDrops(true);
}

bool DropableFrame::isPackagePath(const QString &localPath)
{
    qDebug() << "videoclip::checkUrl local file start";
    QString candidate = localPath.trimmed();
    // A path given as URL text is reduced for the suffix test only; callers never see the reduced
    // form.
    if (localPath.startsWith(QLatin1String("file://"), Qt::CaseInsensitive)) {
        static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n]+"));
        candidate.remove(lineBreaks);
        candidate.remove(QStringLiteral("file:///"));
        candidate = QUrl(candidate).toString();
        qDebug() << "translateFileUrlToFilePath file url found, translate it to file path" << candidate;
    }
    qDebug() << "videoclip::checkUrl local file path" << candidate;
    // The last part decides, case-sensitively: "a.b.zpkg" passes, "a.ZPKG" fails, and a bare
    // "zpkg" fails for want of a dot.
    const QStringList parts = candidate.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    const bool accepted = parts.size() >= 2 && parts.last() == QLatin1String("zpkg");
    qDebug() << "LocalUpgradeSelectDialog::dragEnterEvent checkUrl" << (accepted ? "true" : "false");
    return accepted;
}

void DropableFrame::dragEnterEvent(QDragEnterEvent *event)
{
    qDebug() << "DropableWidget::dragEnterEvent";
    const QList<QUrl> urls = event->mimeData() ? event->mimeData()->urls() : QList<QUrl>();
    // Further URLs in the same drag are not looked at.
    if (urls.isEmpty() || !urls.first().isLocalFile() || !isPackagePath(urls.first().toLocalFile())) {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void DropableFrame::dragMoveEvent(QDragMoveEvent *event)
{
    qDebug() << "DropableWidget::dragMoveEvent" << event->position();
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void DropableFrame::dragLeaveEvent(QDragLeaveEvent *)
{
    qDebug() << "DropableWidget::dragLeaveEvent";
}

void DropableFrame::dropEvent(QDropEvent *event)
{
    qDebug() << "DropableWidget::dropEvent";
    event->accept();
    const QList<QUrl> urls = event->mimeData() ? event->mimeData()->urls() : QList<QUrl>();
    if (!urls.isEmpty() && urls.first().isLocalFile())
        emit sig_filePath(urls.first().toLocalFile());
}
