/*
 * Declares the wizard's two windows without data. The introduction keeps its two buttons in order,
 * and the closing page keeps its one button.
 */
#pragma once
// The wizard's introduction and its closing page.

#include "app/proposals/wizardframe.h"

namespace ravo {

class frmWizard1 : public WizardWindow {
    Q_OBJECT
public:
    explicit frmWizard1(QWidget *parent = nullptr);
    // at() throws std::out_of_range for any index other than 0 or 1.
    QWidget *cmd_Man(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }
    void cmd_Man_Click(int index);

private:
    std::vector<QWidget *> buttons_;
};

class frmWizard6 : public WizardWindow {
    Q_OBJECT
public:
    explicit frmWizard6(QWidget *parent = nullptr);
    QWidget *cmd_Man(int) const { return selesai_; }
    void cmd_Man_Click(int index);

private:
    QWidget *selesai_ = nullptr;
};

} // namespace ravo
