// One megabyte of text without a blank pasted into the long-text editor, and
// the editor's save writing it back into the box of its opener (a box of the
// edit form's kind: multi-line, scroll bar shown). Qt lays such a paragraph
// out at a cost that grows with the square of its length when it wraps at
// word boundaries; the boxes wrap it anywhere instead.

#include "app/details/frmtext.h"
#include "app/shell/entrystate.h"
#include "app/shell/textbox.h"
#include "app/shell/windows.h"

#include <QApplication>
#include <QClipboard>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr int kCharacters = 1000000;

// The opener the editor finds by name, with the box that DetailTeks(0) names.
struct Opener {
    QWidget window;
    ravo::MultiLineBox *box = new ravo::MultiLineBox(&window);
    Opener()
    {
        window.setObjectName(QStringLiteral("frmWizard4"));
        box->setObjectName(QStringLiteral("txt(14)"));
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setGeometry(24, 24, 617, 109);
        window.resize(700, 200);
        ravo::registerWindow(&window);
        window.show();
    }
};

// The editor opened over a fresh opener on the text of the clipboard: one
// megabyte without a blank.
struct Editing {
    Opener opener;
    std::unique_ptr<ravo::frmText> editor;
    Editing()
    {
        QApplication::clipboard()->setText(QString(kCharacters, QLatin1Char('a')));
        ravo::entryState().DetailTeks[0] = true;
        editor = std::make_unique<ravo::frmText>();
        editor->show();
        QApplication::processEvents();
    }
    void paste()
    {
        editor->richDetail()->paste();
        QApplication::processEvents();
    }
};

void BM_LongText_PasteOneWord(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Editing e;
        state.ResumeTiming();
        e.paste();
        state.PauseTiming();
        if (e.editor->richDetail()->toPlainText().size() != kCharacters)
            std::abort();
        e.editor.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LongText_PasteOneWord)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LongText_SaveOneWord(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Editing e;
        e.paste();
        state.ResumeTiming();
        e.editor->cmd_Simpan_Click();
        QApplication::processEvents();
        state.PauseTiming();
        if (e.opener.box->toPlainText().size() != kCharacters)
            std::abort();
        e.editor.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LongText_SaveOneWord)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
