// No label of the program's windows cuts its text, in any state of a window.

#include "app/shell/frmcekinstansi.h"
#include "app/shell/frminfo.h"
#include "app/shell/mdiutama.h"
#include "tests/app/shell/programfixture.h"
#include "tests/support/labels.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

using namespace ravo;
using ravo::testing::choose;

namespace {

std::string joined(const std::vector<QString> &clipped)
{
    std::string out;
    for (const QString &c : clipped)
        out += "\n  " + c.toStdString();
    return out;
}

class ClippedLabelsTest : public ravo::testing::ProgramTest {
protected:
    static void expectNoneClipped(QWidget *window, const char *state)
    {
        window->show();
        QApplication::processEvents();
        const auto clipped = ravo::testing::clippedLabels(window);
        EXPECT_TRUE(clipped.empty()) << state << ":" << joined(clipped);
    }
};

// The check itself: a label too small for its text, one line or wrapped, is
// found; one that fits, hidden or with an access key drawn as an underline,
// is not.
TEST_F(ClippedLabelsTest, TheCheckFindsWhatIsCut)
{
    QWidget window;
    window.resize(400, 200);
    auto label = [&](const char *name, const QString &text, QRect geometry) {
        auto *l = new QLabel(text, &window);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(geometry);
        return l;
    };
    const QFontMetrics metrics(window.font());
    const int line = metrics.height();
    const QString words = QStringLiteral("Kementerian Negara/Lembaga");
    // The width a label lays its text out in, as the label measures it.
    auto width = [&](const QString &text) {
        return metrics.boundingRect(QRect(0, 0, 1000, 100), Qt::AlignLeft | Qt::AlignTop, text).width();
    };
    const int wide = width(words);
    label("fits", words, QRect(0, 0, wide, line));
    label("cut", words, QRect(0, 20, wide - 4, line));
    label("wrapped", words, QRect(0, 40, wide - 20, line))->setWordWrap(true);
    label("wrappedTall", words, QRect(0, 80, wide - 20, 3 * line))->setWordWrap(true);
    label("hidden", words, QRect(0, 120, 4, line))->hide();
    // With a buddy the ampersand is no character of its own.
    const int informasi = width(QStringLiteral("Informasi")) + 1;
    label("accessKey", QStringLiteral("&Informasi"), QRect(200, 0, informasi, line))->setBuddy(&window);
    label("noBuddy", QStringLiteral("&Informasi"), QRect(200, 20, informasi, line));
    label("outsideTheWindow", words, QRect(390, 40, wide, line));
    const auto clipped = ravo::testing::clippedLabels(&window);
    std::vector<QString> names;
    for (const QString &c : clipped)
        names.push_back(c.section(QLatin1Char(':'), 0, 0));
    EXPECT_EQ(names, (std::vector<QString>{"cut", "wrapped", "noBuddy", "outsideTheWindow"})) << joined(clipped);
}

TEST_F(ClippedLabelsTest, RegistrationInEachOfItsStates)
{
    frmCekInstansi w;
    expectNoneClipped(&w, "empty");
    for (const char *kind : {"Kementerian Negara/Lembaga", "BUMN", "PEMDA"}) {
        choose(w.cboInstansi(0), QString::fromUtf8(kind));
        expectNoneClipped(&w, kind);
    }
    w.optPemda(1)->setChecked(true);
    expectNoneClipped(&w, "district-level regional government");
    w.optPemda(0)->setChecked(true);
    expectNoneClipped(&w, "province");
}

TEST_F(ClippedLabelsTest, LauncherAndMainWindow)
{
    frmInfo launcher;
    expectNoneClipped(&launcher, "launcher");
    mdiUTAMA w;
    w.Timer1()->stop();
    expectNoneClipped(&w, "main window");
}

} // namespace
