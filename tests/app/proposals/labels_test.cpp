// No label of the proposal list cuts its text, with the longest names the
// registration offers and the largest totals.

#include "app/proposals/frm_list_usulan.h"
#include "tests/app/proposals/entryfixture.h"
#include "tests/support/labels.h"

#include <QApplication>

using namespace ravo;

namespace {

class ListLabelsTest : public ravo::testing::EntryTest {};

TEST_F(ListLabelsTest, NoneIsCutWhateverTheInstitutionAndTotals)
{
    // Three proposals of the largest amount: the totals run past the range.
    for (int i = 0; i < 3; ++i)
        sql("INSERT INTO tUsulan (JudulEN, pinjaman, hibah, danaPendamping) VALUES "
            "('Construction of the regional road section', 9223372036854775807, -9223372036854775808, 1)");
    struct Case {
        const char *kind;
        const char *name;
        const char *district;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr},
        {"Kementerian Negara/Lembaga", "Badan Pengusahaan Kawasan Perdagangan Bebas dan Pelabuhan Bebas Sabang", " "},
        {"BUMN", "Perum Lembaga Penyelenggara Pelayanan Navigasi Penerbangan Indonesia", " "},
        {"PEMDA", "Sulawesi Utara", "Kabupaten Kepulauan Siau Tagulandang Biaro"},
    };
    for (const Case &c : cases) {
        sql("DELETE FROM zCekInstansi");
        if (c.kind)
            registerInstitution(c.kind, c.name, c.district);
        frm_List_Usulan w;
        w.show();
        QApplication::processEvents();
        std::string clipped;
        for (const QString &label : ravo::testing::clippedLabels(&w))
            clipped += "\n  " + label.toStdString();
        EXPECT_TRUE(clipped.empty()) << (c.kind ? c.kind : "no registration") << ":" << clipped;
    }
}

} // namespace
