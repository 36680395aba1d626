// The sector choices of step III and of the edit form come by name with
// capitals and small letters alike, as a user reads an alphabetical list.

#include "app/proposals/frmwizard4.h"
#include "tests/app/proposals/editfixture.h"

#include <QComboBox>

#include <string>

namespace ravo::testing {
namespace {

// Typed in small letters, the sector sorts before "Bidang Ekonomi"; by byte
// order it would fall after "Sistem Pendukung ...".
const QString kSmallLetters = QStringLiteral("bidang Air");

TEST_F(EditTest, SectorsAreInAlphabeticalOrderWhateverTheirCapitals)
{
    sql("INSERT INTO tPrioritasBidang (idPrioritasBidang, Nama) VALUES (99, '" + kSmallLetters.toStdString() + "')");
    fullProposal();
    auto edit = open();
    ASSERT_TRUE(edit);
    frmWizard4 step;
    for (QComboBox *combo : {step.cboBidangPrioritas(), edit->cboBidangPrioritas()}) {
        ASSERT_EQ(combo->count(), 12) << combo->window()->objectName().toStdString();
        EXPECT_EQ(combo->itemText(0), kSmallLetters) << combo->window()->objectName().toStdString();
        EXPECT_EQ(combo->itemText(1), "Bidang Ekonomi") << combo->window()->objectName().toStdString();
        EXPECT_EQ(combo->itemText(11), "Sistem Pendukung Manajemen Pembangunan Nasional")
            << combo->window()->objectName().toStdString();
    }
}

} // namespace
} // namespace ravo::testing
