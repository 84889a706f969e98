#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPair>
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
    if (!name.isEmpty())
        return name;
    // A widget made without a name is found by the nearest named widget it lies in.
    QString found = QString::fromLatin1(widget->metaObject()->className());
    for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (!up->objectName().isEmpty())
            return found + QStringLiteral(" in ") + up->objectName();
    }
    return found;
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

// Visible siblings under root that overlap: the later one covers part of the earlier one. Only
// the widgets that counts are compared (all by default).
inline QStringList overlappingSiblings(const QWidget *root, bool (*counts)(const QWidget *) = nullptr)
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
            if (widget && !widget->isWindow() && !widget->isHidden() && !widget->geometry().isEmpty()
                && (!counts || counts(widget)))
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

// Whether widget lies in the scrolled part of a scroll area below root: what scrolls out of view
// is not cut.
inline bool scrolls(const QWidget *widget, const QWidget *root)
{
    for (const QWidget *w = widget->parentWidget(); w && w != root; w = w->parentWidget()) {
        const auto *area = qobject_cast<const QAbstractScrollArea *>(w->parentWidget());
        if (area && area->viewport() == w)
            return true;
    }
    return false;
}

// What a user reads or operates: a button, a label with text, an edit or a box.
inline bool isControl(const QWidget *widget)
{
    const auto *label = qobject_cast<const QLabel *>(widget);
    return qobject_cast<const QAbstractButton *>(widget) || (label && !label->text().isEmpty())
        || qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget)
        || qobject_cast<const QAbstractSpinBox *>(widget);
}

// Visible controls under root that lie over each other (overlays and containers aside).
inline QStringList overlappingControls(const QWidget *root)
{
    // A table's corner button lies under the button a table may put in its corner.
    return overlappingSiblings(root, [](const QWidget *widget) {
        return isControl(widget) && !widget->inherits("QTableCornerButton");
    });
}

// The visible controls under root that do not scroll, each with its rectangle in root.
inline QList<QPair<const QWidget *, QRect>> fixedControls(const QWidget *root)
{
    QList<QPair<const QWidget *, QRect>> controls;
    for (const QWidget *widget : root->findChildren<QWidget *>()) {
        if (!isControl(widget) || widget->isWindow() || !showsIn(widget, root) || widget->geometry().isEmpty()
            || scrolls(widget, root))
            continue;
        controls.append({widget, QRect(widget->mapTo(root, QPoint()), widget->size())});
    }
    return controls;
}

// Whether widget is a part of a compound control below root (the edit of a combo or spin box):
// the compound is judged, not its parts.
inline bool partOfCompound(const QWidget *widget, const QWidget *root)
{
    for (const QWidget *w = widget->parentWidget(); w && w != root; w = w->parentWidget()) {
        if (qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w))
            return true;
    }
    return false;
}

// Every visible control under root that the layout gave less than its style and font need
// (its minimumSizeHint): a button whose padding and border leave no room for its text, an edit
// or a box whose text is cut at the bottom. Widths are judged where the text has one line to
// fit in: word-wrapped labels grow in height instead, a box shows its current entry elided, and
// an icon-only button is drawn at its form's size.
inline QStringList smallerThanHints(const QWidget *root)
{
    QStringList found;
    for (const auto &[widget, whole] : fixedControls(root)) {
        if (partOfCompound(widget, root))
            continue;
        // A combo box under a style sheet can report a minimum above the size it asks for and
        // draws whole in; the smaller of the two is what its text needs.
        QSize wanted = widget->minimumSizeHint();
        if (widget->sizeHint().isValid())
            wanted = wanted.boundedTo(widget->sizeHint());
        const auto *label = qobject_cast<const QLabel *>(widget);
        const auto *button = qobject_cast<const QAbstractButton *>(widget);
        if (button && button->text().isEmpty())
            continue;
        const bool oneLine = !(label && label->wordWrap()) && !qobject_cast<const QComboBox *>(widget);
        if (widget->height() < wanted.height() || (oneLine && widget->width() < wanted.width()))
            found.append(describe(widget) + QStringLiteral(" is smaller than its minimum %1x%2")
                                                .arg(wanted.width())
                                                .arg(wanted.height()));
    }
    return found;
}

// Every visible control under root of which an ancestor up to root shows only a part: cut at a
// side or at the bottom.
inline QStringList cutByParents(const QWidget *root)
{
    QStringList found;
    for (const auto &[widget, whole] : fixedControls(root)) {
        for (const QWidget *up = widget->parentWidget(); up && up != root; up = up->parentWidget()) {
            const QRect shown(up->mapTo(root, QPoint()), up->size());
            if (!shown.contains(whole)) {
                found.append(describe(widget) + QStringLiteral(" cut by ") + describe(up));
                break;
            }
        }
    }
    return found;
}

// Visible one-line text labels under root that are narrower than their text: its end is cut.
// Labels that shorten their text on purpose (with an ellipsis) draw it themselves and are no
// QLabel.
inline QStringList truncatedLabels(const QWidget *root)
{
    QStringList found;
    for (const QLabel *label : root->findChildren<QLabel *>()) {
        if (label->text().isEmpty() || label->wordWrap() || !showsIn(label, root) || label->geometry().isEmpty()
            || scrolls(label, root))
            continue;
        if (label->width() < label->sizeHint().width())
            found.append(describe(label) + QStringLiteral(" \"%1\" narrower than %2").arg(label->text().left(40)).arg(label->sizeHint().width()));
    }
    return found;
}

// Visible group boxes under root whose title a control of their own lies over.
inline QStringList coveredTitles(const QWidget *root)
{
    QStringList found;
    for (const QGroupBox *box : root->findChildren<QGroupBox *>()) {
        if (box->title().isEmpty() || !showsIn(box, root) || box->geometry().isEmpty())
            continue;
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (box->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        for (const QWidget *child : box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child->isHidden() || child->geometry().isEmpty())
                continue;
            // A plain container covers the title only where a control of it is drawn.
            QList<const QWidget *> drawn{child};
            if (!qobject_cast<const QAbstractButton *>(child) && !qobject_cast<const QLabel *>(child)
                && !qobject_cast<const QLineEdit *>(child) && !qobject_cast<const QComboBox *>(child)) {
                drawn.clear();
                for (const QWidget *inner : child->findChildren<QWidget *>()) {
                    if (showsIn(inner, child) && !inner->geometry().isEmpty() && inner->findChildren<QWidget *>().isEmpty())
                        drawn.append(inner);
                }
            }
            for (const QWidget *control : drawn) {
                const QRect at(control->mapTo(box, QPoint()), control->size());
                if (at.intersects(title)) {
                    found.append(describe(control) + QStringLiteral(" covers the title \"%1\" of ").arg(box->title())
                                 + describe(box));
                    break;
                }
            }
        }
    }
    return found;
}

// Visible column headers under root whose section is narrower than its title: the title is cut.
inline QStringList cutHeaders(const QWidget *root)
{
    QStringList found;
    for (const QHeaderView *header : root->findChildren<QHeaderView *>()) {
        if (header->orientation() != Qt::Horizontal || !showsIn(header, root) || header->geometry().isEmpty()
            || !header->model())
            continue;
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section) || header->sectionSize(section) == 0)
                continue;
            const QString title = header->model()->headerData(section, Qt::Horizontal).toString();
            if (title.isEmpty())
                continue;
            // A section's title may break into lines; each line must fit.
            int widest = 0;
            for (const QString &line : title.split(QLatin1Char('\n')))
                widest = qMax(widest, header->fontMetrics().horizontalAdvance(line));
            if (widest > header->sectionSize(section))
                found.append(describe(header) + QStringLiteral(" section %1 \"%2\" is %3 wide, its title %4")
                                                    .arg(section).arg(title).arg(header->sectionSize(section)).arg(widest));
        }
    }
    return found;
}

// Every visible control under the window root that reaches past the window's own edge: the
// part beyond it is never drawn, whatever its parents give it.
inline QStringList cutByWindow(const QWidget *window)
{
    QStringList found;
    for (const auto &[widget, whole] : fixedControls(window)) {
        if (!window->rect().contains(whole))
            found.append(describe(widget) + QStringLiteral(" reaches past the window's edge at %1,%2")
                                                .arg(whole.right())
                                                .arg(whole.bottom()));
    }
    return found;
}

// The column of a table whose section the user must scroll to: it does not lie whole inside the
// table's viewport while the table shows its first column. Empty when it does.
inline QString columnOutOfView(const QTableView *table, int column)
{
    const QHeaderView *header = table->horizontalHeader();
    const QString title = table->model() ? table->model()->headerData(column, Qt::Horizontal).toString() : QString();
    if (header->isSectionHidden(column))
        return describe(table) + QStringLiteral(" hides its column \"%1\"").arg(title);
    const int right = header->sectionPosition(column) + header->sectionSize(column);
    if (right > table->viewport()->width())
        return describe(table) + QStringLiteral(" shows its column \"%1\" only up to %2 of %3")
                                     .arg(title)
                                     .arg(table->viewport()->width())
                                     .arg(right);
    return {};
}

} // namespace LayoutCheck
