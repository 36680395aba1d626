#pragma once
// The window of a Glintel button: shows the control's image, clips itself to
// the control's outline and passes size and visibility changes on.

#include "button/glintel.h"

#include <QWidget>

namespace glintel {

class GlintelWidget : public QWidget, public GlintelWindow {
    Q_OBJECT
public:
    explicit GlintelWidget(GlintelHost *host = nullptr, QWidget *parent = nullptr);
    ~GlintelWidget() override;

    Glintel &control() { return control_; }

    // GlintelWindow
    void imageChanged() override;
    void regionChanged(const QRegion &region) override;
    void enabledChanged(bool enabled) override;
    void fontChanged(const QFont &font) override;
    void pointerChanged(int16_t pointer, bool hand) override;
    bool grabBackground(QImage &into, int width, int height) override;
    int32_t handle() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    Glintel control_;
    bool grabbing_ = false;
};

} // namespace glintel
