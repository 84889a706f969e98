#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

// What a user sees of a laid-out form: a button that its parent cuts, or two controls that lie
// over each other. Each finding names the widget by its object name (or class) and geometry.
namespace LayoutCheck {

inline QString nameOf(const QWidget *widget)
{
    const QString name = widget->objectName();
    return name.isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : name;
}

inline QString describe(const QWidget *widget)
{
    const QRect r = widget->geometry();
    return QStringLiteral("%1 (%2,%3 %4x%5)").arg(nameOf(widget)).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Whether widget shows on screen inside root: it and every parent up to root are visible.
inline bool showsIn(const QWidget *widget, const QWidget *root)
{
    for (const QWidget *w = widget; w && w != root; w = w->parentWidget()) {
        if (w->isHidden())
            return false;
    }
    return true;
}

// Every visible button under root (check boxes and push buttons alike) that sticks out of its
// parent, or is narrower than its text needs, so that the text is cut. Heights are the forms'
// own (many buttons have a fixed height below the style's wish) and are not judged.
inline QStringList clippedButtons(const QWidget *root)
{
    QStringList found;
    for (const QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        const QWidget *parent = button->parentWidget();
        if (!parent || !showsIn(button, root) || button->geometry().isEmpty())
            continue;
        if (!parent->rect().contains(button->geometry()))
            found.append(describe(button) + QStringLiteral(" outside ") + describe(parent));
        const QSize wanted = button->minimumSizeHint();
        // An icon-only button drawn at its form's fixed size cuts no text.
        if (!button->text().isEmpty() && button->width() < wanted.width())
            found.append(describe(button) + QStringLiteral(" narrower than %1").arg(wanted.width()));
    }
    return found;
}

// Visible siblings under root that overlap: the later one covers part of the earlier one.
inline QStringList overlappingSiblings(const QWidget *root)
{
    QStringList found;
    QList<const QWidget *> parents{root};
    for (const QWidget *child : root->findChildren<QWidget *>())
        parents.append(child);
    for (const QWidget *parent : parents) {
        if (!showsIn(parent, root))
            continue;
        QList<const QWidget *> shown;
        for (const QObject *child : parent->children()) {
            const auto *widget = qobject_cast<const QWidget *>(child);
            if (widget && !widget->isWindow() && !widget->isHidden() && !widget->geometry().isEmpty())
                shown.append(widget);
        }
        for (qsizetype i = 0; i < shown.size(); ++i) {
            for (qsizetype j = i + 1; j < shown.size(); ++j) {
                if (shown.at(i)->geometry().intersects(shown.at(j)->geometry()))
                    found.append(describe(shown.at(i)) + QStringLiteral(" overlaps ") + describe(shown.at(j)));
            }
        }
    }
    return found;
}

} // namespace LayoutCheck
