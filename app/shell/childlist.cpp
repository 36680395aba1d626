#include "app/shell/childlist.h"

#include "app/shell/amountbox.h"
#include "app/shell/designer.h"
#include "app/shell/focusframe.h"
#include "app/shell/guard.h"
#include "app/shell/modload.h"
#include "app/shell/opener.h"
#include "app/shell/toolbar.h"
#include "app/shell/windows.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QTreeWidget>

#include <utility>

namespace ravo {

namespace {

// The toolbar's pictures: a plus to add, a cross to delete, an arrow out.
QIcon picture(int kind)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
    case 0:
        p.setPen(QPen(QColor(0x2E, 0x8B, 0x3A), 3));
        p.drawLine(8, 2, 8, 14);
        p.drawLine(2, 8, 14, 8);
        break;
    case 1:
        p.setPen(QPen(QColor(0xC0, 0x30, 0x30), 3));
        p.drawLine(3, 3, 13, 13);
        p.drawLine(13, 3, 3, 13);
        break;
    default:
        p.setPen(QPen(QColor(0x3B, 0x59, 0x98), 2));
        p.drawRect(2, 2, 7, 12);
        p.drawLine(6, 8, 14, 8);
        p.drawLine(11, 5, 14, 8);
        p.drawLine(11, 11, 14, 8);
        break;
    }
    return QIcon(pixmap);
}

bool movesTheMark(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

// The list as the keyboard finds it: framed while it has the focus, its
// current row marked. The keys that move the mark choose the row it lands
// on, as a single-selection list does everywhere, so the row the toolbar and
// the dialogs act on is the one the user sees marked; the focus alone
// chooses nothing. Enter is the keyboard's double-click.
class ChildTree : public QTreeWidget {
public:
    ChildTree(QWidget *parent, std::function<void()> doubleClick)
        : QTreeWidget(parent), doubleClick_(std::move(doubleClick))
    {
        showFocusFrame(this);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Taken here in every list, so that Enter never reaches a button of
        // the window, even where a double-click does nothing.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->accept();
            if (!event->isAutoRepeat())
                doubleClick_();
            return;
        }
        QTreeWidget::keyPressEvent(event);
        // The view chooses a row only when the mark moves; Down on the last
        // row or Home on the first, with nothing chosen yet, choose it too.
        if (movesTheMark(event->key())) {
            const QModelIndex current = currentIndex();
            if (current.isValid() && !selectionModel()->isSelected(current))
                selectionModel()->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
    }

    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override
    {
        QTreeWidget::currentChanged(current, previous);
        // The view repaints the current cell alone, the hidden key column:
        // the whole rows are painted afresh, the mark leaving one for the other.
        for (const QModelIndex &index : {current, previous})
            if (index.isValid())
                viewport()->update(QRect(0, visualRect(index).top(), viewport()->width(), visualRect(index).height()));
    }

    void drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QTreeWidget::drawRow(painter, option, index);
        // The style marks the current cell, which is the hidden key column;
        // the mark goes round the row's shown part instead.
        if (hasFocus() && index.row() == currentIndex().row() && index.parent() == currentIndex().parent()) {
            QRect row = option.rect;
            row.setLeft(-header()->offset());
            row.setWidth(header()->length());
            // Clear of the list's own frame on its edge.
            paintFocusFrame(*painter, row.intersected(viewport()->rect().adjusted(1, 0, -1, 0)));
        }
    }

private:
    std::function<void()> doubleClick_;
};

} // namespace

ChildList::ChildList(QWidget *window, QWidget *page, ChildListMember member, QRect listTwips, QRect toolbarTwips,
                     std::function<std::optional<std::int64_t>()> proposalId)
    : QObject(window), window_(window), member_(std::move(member)), proposalId_(std::move(proposalId))
{
    setObjectName(member_.list);
    if (!proposalId_)
        proposalId_ = [] { return openerProposalId(); };

    const auto dblClick = [this] { guarded([&] { DblClick(); }); };
    list_ = ui::place(new ChildTree(page, dblClick), member_.list, listTwips.x(), listTwips.y(), listTwips.width(),
                      listTwips.height());
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setColumnCount(static_cast<int>(member_.columns.size()));
    QStringList headers;
    for (const auto &c : member_.columns)
        headers << c.header;
    list_->setHeaderLabels(headers);
    // The key columns are hidden by a width of nothing.
    list_->header()->setMinimumSectionSize(0);
    list_->header()->setStretchLastSection(false);
    for (int i = 0; i < static_cast<int>(member_.columns.size()); ++i) {
        const auto &c = member_.columns[static_cast<std::size_t>(i)];
        list_->setColumnWidth(i, c.widthTwips > 0 ? ui::twipsRect(0, 0, c.widthTwips, 0).width() : 0);
        if (c.right)
            list_->headerItem()->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
    }
    fitHeaders();
    list_->setEnabled(false);

    toolbar_ = ui::place(new Toolbar(page), member_.toolbar, toolbarTwips.x(), toolbarTwips.y(), toolbarTwips.width(),
                         toolbarTwips.height());
    toolbar_->setIconSize(QSize(16, 16));
    toolbar_->addButton(QStringLiteral("tbTambah"), QString(), QStringLiteral("Tambah Data"), picture(0));
    toolbar_->addSeparatorButton();
    toolbar_->addButton(QStringLiteral("tbHapus"), QString(), QStringLiteral("Hapus Data"), picture(1));
    toolbar_->addButton(QString(), QString(), QStringLiteral("Keluar"), picture(2));
    toolbar_->setButtonEnabled(kHapusButton, false);

    connect(toolbar_, &Toolbar::ButtonClick, this,
            [this](const QString &key, int position) { guarded([&] { ButtonClick(key, position); }); });
    connect(list_, &QTreeWidget::itemDoubleClicked, this, dblClick);
    // The toolbar is the Tab stop right after its list, whatever order the
    // window sets up for its own boxes meanwhile.
    window_->installEventFilter(this);
}

bool ChildList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window_ && event->type() == QEvent::Polish) {
        QWidget::setTabOrder(list_, toolbar_);
        window_->removeEventFilter(this);
    }
    return QObject::eventFilter(watched, event);
}

void ChildList::fitHeaders()
{
    QHeaderView *header = list_->header();
    header->ensurePolished();
    for (int i = 0; i < static_cast<int>(member_.columns.size()); ++i) {
        const int width = list_->columnWidth(i);
        const int whole = header->sectionSizeHint(i);
        if (width == 0 || whole <= width)
            continue;
        if (member_.widthsFixed)
            list_->headerItem()->setToolTip(i, member_.columns[static_cast<std::size_t>(i)].header);
        else
            list_->setColumnWidth(i, whole);
    }
}

void ChildList::ButtonClick(const QString &key, int)
{
    if (key == QLatin1String("tbTambah"))
        add();
    else if (key == QLatin1String("tbHapus"))
        remove();
    else if (member_.refreshOnAnyButton)
        refresh();
}

void ChildList::DblClick()
{
    if (member_.editOnDoubleClick)
        edit();
}

void ChildList::add()
{
    guarded([&] {
        FlagScope adding(entryState().*member_.addFlag, true);
        showWindowModal(member_.dialog, window_);
    });
    refresh();
}

void ChildList::edit()
{
    if (!selectedKey(list_))
        return;
    guarded([&] {
        FlagScope editing(entryState().*member_.addFlag, false);
        showWindowModal(member_.dialog, window_);
    });
    refresh();
}

void ChildList::remove()
{
    const auto key = selectedKey(list_);
    if (!key)
        return;
    // The list is refreshed whether or not the row went.
    guarded([&] { HapusData(member_.table, member_.keyColumn, *key); });
    refresh();
}

void ChildList::refresh()
{
    const auto id = proposalId_();
    if (id)
        IsiListView(member_.query, list_, {*id});
    else
        list_->clear();
    WarnaBarisListView(window_, list_, 0xFFFFFF, 0xF5EFEC);
    const int rows = list_->topLevelItemCount();
    for (int r = 0; r < rows; ++r) {
        QTreeWidgetItem *item = list_->topLevelItem(r);
        for (int c = 0; c < static_cast<int>(member_.columns.size()); ++c)
            if (member_.columns[static_cast<std::size_t>(c)].right)
                item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        for (int c : member_.amountColumns)
            if (const auto amount = wholeAmountText(item->text(c)))
                item->setText(c, *amount);
    }
    list_->setEnabled(rows > 0);
    toolbar_->setButtonEnabled(kHapusButton, rows > 0);
}

void ChildList::setAddEnabled(bool enabled)
{
    toolbar_->setButtonEnabled(kTambahButton, enabled);
}

} // namespace ravo
