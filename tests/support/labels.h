#pragma once
// Finds the labels of a window whose text does not fit: the stand-in font is
// wider than the one the windows were designed with, so a label sized by the
// design can cut its last characters or its second line. Call it on every
// window in each of its states:
//   EXPECT_EQ(ravo::testing::clippedLabels(&window), std::vector<QString>{});

#include <QFontMetrics>
#include <QLabel>
#include <QString>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ravo::testing {

// The text as a label draws it: with a buddy, "&" marks the access key and
// "&&" is one ampersand; without one the text is drawn as it is.
inline QString shownLabelText(const QLabel *label)
{
    const QString text = label->text();
    if (!label->buddy())
        return text;
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

// The size the label's text needs; width is what the label offers, which a
// word-wrapped text is laid out in.
inline QSize neededTextSize(const QLabel *label, int width)
{
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(label->text());
        if (label->wordWrap())
            document.setTextWidth(width);
        return QSize(static_cast<int>(std::ceil(document.idealWidth())),
                     static_cast<int>(std::ceil(document.size().height())));
    }
    const QFontMetrics metrics(label->font());
    int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs;
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    const QRect room(0, 0, label->wordWrap() ? width : 1 << 20, 1 << 20);
    return metrics.boundingRect(room, flags, shownLabelText(label)).size();
}

// Every visible label of window whose text does not fit in what the label
// shows of itself (inside its frame, margin and indent, and inside its
// parent), as "name: "text" needs WxH, has WxH".
inline std::vector<QString> clippedLabels(QWidget *window)
{
    std::vector<QString> out;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        QRect room = label->contentsRect();
        const int margin = label->margin();
        room.adjust(margin, margin, -margin, -margin);
        if (label->indent() > 0) {
            const Qt::Alignment align = label->alignment();
            if (align & Qt::AlignLeft)
                room.setLeft(room.left() + label->indent());
            if (align & Qt::AlignRight)
                room.setRight(room.right() - label->indent());
            if (align & Qt::AlignTop)
                room.setTop(room.top() + label->indent());
            if (align & Qt::AlignBottom)
                room.setBottom(room.bottom() - label->indent());
        }
        // A parent cuts whatever of the label lies outside it.
        if (QWidget *parent = label->parentWidget())
            room &= QRect(label->mapFrom(parent, QPoint(0, 0)), parent->size());
        const QSize needed = neededTextSize(label, room.width());
        if (needed.width() > room.width() || needed.height() > room.height())
            out.push_back(QStringLiteral("%1: \"%2\" needs %3x%4, has %5x%6")
                              .arg(label->objectName(), label->text())
                              .arg(needed.width())
                              .arg(needed.height())
                              .arg(std::max(room.width(), 0))
                              .arg(std::max(room.height(), 0)));
    }
    return out;
}

} // namespace ravo::testing
