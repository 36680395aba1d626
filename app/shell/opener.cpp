/*
 * Gives a detail dialog access to the window that opened it, which it finds by name rather than
 * receiving as an argument. The opener's name depends on the entry state's EditMode flag, and
 * every lookup goes through findWindow and then findChild by object name. Values come back as
 * optionals or null, so a missing window, control or key falls through to the refusal messages at
 * the end, which use XMsgBox with style 16.
 */
#include "app/shell/opener.h"

#include "app/shell/entrystate.h"
#include "app/shell/msgbox.h"
#include "app/shell/windows.h"

#include <QTreeWidget>
#include <QVariant>
#include <QWidget>

namespace ravo {

std::optional<std::int64_t> keyFrom(const QString &text)
{
    bool ok = false;
    // Surrounding blanks are trimmed first, so " 42 " gives 42, while "", "4 2" or "12a" leave ok
    // false and give nothing.
    const qlonglong key = text.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return static_cast<std::int64_t>(key);
}

QString openerName(const QString &wizardWindow)
{
    // EditMode wins over the wizard step, whichever step the caller names.
    return entryState().EditMode ? QStringLiteral("frmEdit") : wizardWindow;
}

QWidget *opener(const QString &wizardWindow)
{
    return findWindow(openerName(wizardWindow));
}

std::optional<QString> openerText(const QString &wizardWindow, const QString &control)
{
    QWidget *window = opener(wizardWindow);
    if (!window)
        return std::nullopt;
    auto *widget = window->findChild<QWidget *>(control);
    if (!widget)
        return std::nullopt;
    // A control without a "text" property gives an invalid QVariant and so nothing; any valid
    // value is converted with toString.
    const QVariant text = widget->property("text");
    if (!text.isValid())
        return std::nullopt;
    return text.toString();
}

QTreeWidget *openerList(const QString &wizardWindow, const QString &list)
{
    QWidget *window = opener(wizardWindow);
    return window ? window->findChild<QTreeWidget *>(list) : nullptr;
}

std::optional<std::int64_t> openerProposalId()
{
    // Outside EditMode the key always comes from step frmWizard2, whichever step's dialog asks.
    const auto text = openerText(QStringLiteral("frmWizard2"), QStringLiteral("txt(0)"));
    if (!text)
        return std::nullopt;
    return keyFrom(*text);
}

std::optional<std::int64_t> selectedKey(const QTreeWidget *list)
{
    if (!list)
        return std::nullopt;
    // The current row alone is no choice: it stays current once unselected.
    const QList<QTreeWidgetItem *> selected = list->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    // Only the first selected item's column 0 is read, even when several rows are selected.
    return keyFrom(selected.front()->text(0));
}

void refuseWithoutOpener(const QString &wizardWindow)
{
    XMsgBox(QStringLiteral("Jendela %1 tidak terbuka; data tidak dapat diisi.").arg(openerName(wizardWindow)), 16,
            QStringLiteral("Kesalahan"));
}

void refuseWithoutProposal()
{
    XMsgBox(QStringLiteral("Usulan belum disimpan; simpan dahulu Bagian I. Umum."), 16, QStringLiteral("Kesalahan"));
}

} // namespace ravo
