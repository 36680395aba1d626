// The long-text editor: which box it edits by DetailTeks and EditMode, its
// titles, the live word count, saving back and "Tutup", the flags cleared on
// every way out.

#include "app/details/frmtext.h"
#include "app/proposals/frmwizard4.h"
#include "app/proposals/justification.h"
#include "app/shell/textbox.h"
#include "app/shell/windows.h"
#include "tests/app/proposals/entryfixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <functional>

namespace ravo::testing {
namespace {

// One way into the editor: k is the index into DetailTeks and of the "..." button, n the number of
// the txt box that index reads and writes, and title the heading the editor shows for it.
struct Route {
    int k;
    int n;
    const char *title;
};

// Listed with k running from 0 to 13 in order, so kRoutes[k] is the route for flag k, as the
// design-title test relies on with kRoutes[8].
const Route kRoutes[] = {
    {0, 14, "Latar Belakang Usulan dalam Bahasa Indonesia"},
    {1, 15, "Latar Belakang Usulan dalam Bahasa Inggris"},
    {2, 16, "Ruang Lingkup Kegiatan dalam Bahasa Indonesia"},
    {3, 17, "Ruang Lingkup Kegiatan dalam Bahasa Inggris"},
    {4, 21, "Sasaran (Outcomes) dalam Bahasa Indonesia"},
    {5, 22, "Sasaran (Outcomes) dalam Bahasa Inggris"},
    {6, 23, "Sasaran (Output) dalam Bahasa Indonesia"},
    {7, 24, "Sasaran (Output) dalam Bahasa Inggris"},
    {8, 25, "Keterkaitan output kegiatan terhadap pencapaian sasaran program pada RPJM 2010-2014 (Bahasa Indonesia)"},
    {9, 26, "Keterkaitan output kegiatan terhadap pencapaian sasaran program pada RPJM 2010-2014 (Bahasa Inggris)"},
    {10, 27, "Kelayakan Teknis"},
    {11, 28, "Kelayakan Finansial"},
    {12, 29, "Kelayakan Ekonomi"},
    {13, 30, "Dampak Sosial dan Lingkungan"},
};

// Reads the "text" property rather than a typed accessor, so one helper serves both the QLineEdit
// and the MultiLineBox boxes of the edit-mode test.
QString text(QWidget *box)
{
    return box->property("text").toString();
}

// True only when no DetailTeks flag is left set; each test calls it after the editor closes to
// prove that the way out cleared the flag it was opened with.
bool noFlagSet()
{
    for (bool f : entryState().DetailTeks)
        if (f)
            return false;
    return true;
}

// What the editor showed when it opened.
struct Seen {
    QString title;
    QString text;
    QString info;
    // How many DetailTeks flags were set while the editor was up; exactly one is expected when it
    // was opened through a route.
    int flagsSet = 0;
    bool flagK = false;
};

class LongTextTest : public EntryTest {
protected:
    // Opens the editor on DetailTeks(k) over window as a "..." button does; the
    // editor records what it shows, then takes newText and saves, or closes
    // by "Tutup" when newText is null.
    Seen open(QWidget *window, int k, const std::optional<QString> &newText)
    {
        return edit(k, newText, [window, k] { cmdDetail_Click(window, k); });
    }

    // As open, the editor opened by opening.
    Seen edit(int k, const std::optional<QString> &newText, const std::function<void()> &opening)
    {
        Seen seen;
        // The hook is installed before opening() runs, because the editor is shown modally inside
        // opening() and the hook does its work while the dialog is up.
        testhooks::onModal(QStringLiteral("frmText"), [&](QWidget *w) {
            auto *editor = static_cast<frmText *>(w);
            seen.title = editor->lblJudul()->text();
            seen.text = editor->richDetail()->text();
            seen.info = editor->lblInfo()->text();
            for (bool f : entryState().DetailTeks)
                seen.flagsSet += f ? 1 : 0;
            // k must be a valid index into DetailTeks; the cast only matches the container's index
            // type.
            seen.flagK = entryState().DetailTeks[static_cast<std::size_t>(k)];
            // Any value, even an empty QString, goes through Simpan; only nullopt closes by
            // "Tutup", and the empty-text test depends on that difference.
            if (newText) {
                editor->richDetail()->setText(*newText);
                click(editor->cmd_Simpan());
            } else {
                click(editor->lblTutup());
            }
        });
        opening();
        // If no editor opened, seen stays default-built: empty strings, a count of 0 and flagK
        // false.
        return seen;
    }
};

TEST_F(LongTextTest, EveryButtonOfStepIIIEditsItsOwnBoxUnderItsTitle)
{
    frmWizard4 w;
    for (const Route &r : kRoutes) {
        // Routes 8 and 9 have no button on step III, so they are skipped here and their boxes are
        // checked afterwards.
        if (r.k == 8 || r.k == 9)
            continue;
        w.txt(r.n)->setProperty("text", QStringLiteral("kata %1\r\nlain").arg(r.k));
        const Seen seen = edit(r.k, QStringLiteral("baru"), [&] { click(w.cmdDetail(r.k)); });
        EXPECT_EQ(seen.title, QString::fromUtf8(r.title)) << r.k;
        EXPECT_EQ(seen.text, QStringLiteral("kata %1\r\nlain").arg(r.k)) << r.k;
        // "kata", the number and "lain" make three words, so the CR LF counts as a separator.
        EXPECT_EQ(seen.info, "Penggunaan kata sebanyak : 3 dari 250 kata.") << r.k;
        EXPECT_TRUE(seen.flagK) << r.k;
        EXPECT_EQ(text(w.txt(r.n)), "baru") << r.k;
        EXPECT_TRUE(noFlagSet()) << r.k;
    }
    // The boxes without a button kept their text.
    EXPECT_EQ(text(w.txt(25)), "-\r\n");
    // "-\r\n" is the text a new step III box holds when it has not been written.
    EXPECT_EQ(text(w.txt(26)), "-\r\n");
    EXPECT_TRUE(testhooks::problems().isEmpty()) << testhooks::problems().join("\n").toStdString();
}

TEST_F(LongTextTest, EditModeReadsAndWritesTheEditFormNotTheWizard)
{
    frmWizard4 wizard;
    QWidget frmEdit;
    frmEdit.setObjectName(QStringLiteral("frmEdit"));
    for (const Route &r : kRoutes) {
        // Boxes 25 and 26 are single-line here and the rest multi-line, each named "txt(n)" so the
        // editor can find it by name on the registered window.
        QWidget *box = r.n == 25 || r.n == 26 ? static_cast<QWidget *>(new QLineEdit(&frmEdit))
                                              : static_cast<QWidget *>(new MultiLineBox(&frmEdit));
        box->setObjectName(QStringLiteral("txt(%1)").arg(r.n));
        box->setProperty("text", QStringLiteral("edit %1").arg(r.k));
    }
    registerWindow(&frmEdit);
    // EditMode is set before any opening, so the editor reads and writes frmEdit and not the
    // wizard built above.
    entryState().EditMode = true;
    for (const Route &r : kRoutes) {
        const Seen seen = open(&frmEdit, r.k, QStringLiteral("ganti %1\r\n").arg(r.k));
        EXPECT_EQ(seen.title, QString::fromUtf8(r.title)) << r.k;
        EXPECT_EQ(seen.text, QStringLiteral("edit %1").arg(r.k)) << r.k;
        EXPECT_EQ(seen.flagsSet, 1) << r.k;
        EXPECT_TRUE(seen.flagK) << r.k;
        auto *box = frmEdit.findChild<QWidget *>(QStringLiteral("txt(%1)").arg(r.n));
        EXPECT_EQ(text(box), QStringLiteral("ganti %1\r\n").arg(r.k)) << r.k;
        // The wizard's box of the same number keeps its initial text, so the editor wrote only to
        // frmEdit.
        EXPECT_EQ(text(wizard.txt(r.n)), "-\r\n") << r.k;
        EXPECT_TRUE(noFlagSet()) << r.k;
    }
    unregisterWindow(&frmEdit);
}

TEST_F(LongTextTest, TutupKeepsTheBoxAndSimpanWritesEvenTheEmptyText)
{
    frmWizard4 w;
    w.txt(29)->setProperty("text", QStringLiteral("ekonomi"));
    const Seen closed = open(&w, 12, std::nullopt);
    EXPECT_EQ(closed.title, "Kelayakan Ekonomi");
    EXPECT_EQ(text(w.txt(29)), "ekonomi");
    EXPECT_TRUE(noFlagSet());
    // An empty text is saved by Simpan: box 30 becomes empty, while box 29, left by "Tutup"
    // earlier, keeps "ekonomi".
    open(&w, 13, QString());
    EXPECT_EQ(text(w.txt(30)), "");
    EXPECT_EQ(text(w.txt(29)), "ekonomi");
    EXPECT_TRUE(noFlagSet());
}

TEST_F(LongTextTest, WithoutAFlagTheDesignTitleAnEmptyTextAndNothingWritten)
{
    frmWizard4 w;
    bool ran = false;
    testhooks::onModal(QStringLiteral("frmText"), [&](QWidget *e) {
        auto *editor = static_cast<frmText *>(e);
        // With no flag set, the title shown is the one from the editor's design, which matches
        // route 8's title.
        EXPECT_EQ(editor->lblJudul()->text(), QString::fromUtf8(kRoutes[8].title));
        EXPECT_EQ(editor->richDetail()->text(), "");
        EXPECT_EQ(editor->lblInfo()->text(), "Penggunaan kata sebanyak : 0 dari 250 kata.");
        editor->richDetail()->setText(QStringLiteral("x"));
        click(editor->cmd_Simpan());
        ran = true;
    });
    showWindowModal(QStringLiteral("frmText"), &w);
    EXPECT_TRUE(ran);
    for (const Route &r : kRoutes)
        EXPECT_EQ(text(w.txt(r.n)), "-\r\n") << r.n;
}

TEST_F(LongTextTest, TheCountFollowsEveryChangeInFullOnCrLfText)
{
    frmWizard4 w;
    testhooks::onModal(QStringLiteral("frmText"), [&](QWidget *e) {
        auto *editor = static_cast<frmText *>(e);
        // Typed line breaks reach the count as CR LF: "satu-" CR LF "dua" is one word.
        editor->richDetail()->setPlainText(QStringLiteral("satu-\ndua"));
        EXPECT_EQ(editor->lblInfo()->text(), "Penggunaan kata sebanyak : 1 dari 250 kata.");
        // The empty line between "satu" and "dua" adds no word, so the count is 3.
        editor->richDetail()->setPlainText(QStringLiteral("satu\n\ndua tiga"));
        EXPECT_EQ(editor->lblInfo()->text(), "Penggunaan kata sebanyak : 3 dari 250 kata.");
        editor->richDetail()->setPlainText(QStringLiteral("   "));
        EXPECT_EQ(editor->lblInfo()->text(), "Penggunaan kata sebanyak : 0 dari 250 kata.");
        // Beyond what 16 bits hold.
        editor->richDetail()->setPlainText(QStringLiteral("a ").repeated(40000));
        EXPECT_EQ(editor->lblInfo()->text(), "Penggunaan kata sebanyak : 40000 dari 250 kata.");
        // The label is at least as wide as its size hint, so the longer number is not cut off.
        EXPECT_GE(editor->lblInfo()->width(), editor->lblInfo()->sizeHint().width());
        click(editor->lblTutup());
    });
    cmdDetail_Click(&w, 0);
    EXPECT_TRUE(noFlagSet());
}

TEST_F(LongTextTest, TutupLiesClearOfTheTitle)
{
    frmWizard4 w;
    testhooks::onModal(QStringLiteral("frmText"), [&](QWidget *e) {
        auto *editor = static_cast<frmText *>(e);
        QLabel *tutup = editor->lblTutup();
        EXPECT_FALSE(editor->lblJudul()->geometry().intersects(tutup->geometry()));
        // The widget under the middle of "Tutup" is "Tutup" itself.
        QWidget *band = tutup->parentWidget();
        // Only "Tutup" lies under its own centre, so no sibling in its band covers it.
        EXPECT_EQ(band->childAt(tutup->geometry().center()), tutup);
        // The longest title fits its label.
        EXPECT_LE(editor->lblJudul()->heightForWidth(editor->lblJudul()->width()), editor->lblJudul()->height());
        click(tutup);
    });
    // Flag 9 is set before opening; the check below still runs inside this scope, so it proves the
    // editor itself cleared the flag.
    DetailTeksScope flag(9);
    showWindowModal(QStringLiteral("frmText"), &w);
    EXPECT_TRUE(noFlagSet());
}

} // namespace
} // namespace ravo::testing
