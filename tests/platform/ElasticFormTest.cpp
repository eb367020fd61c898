// Window scaling: fonts follow the window size; the after-resize rules run
// after every resize.
#include "platform/ElasticForm.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

void ResizeTo(QWidget& w, int width, int height) {
    w.resize(width, height);
    QApplication::processEvents();
}

TEST(ElasticForm, FontsScaleWithTheSmallerRatioOfTheSize) {
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* caption = new QLabel("RIGHT-CLICK ON ANY FOOTING BELOW");
    QFont bold = caption->font();
    bold.setPointSizeF(10);
    bold.setBold(true);
    caption->setFont(bold);
    layout->addWidget(caption);
    QFont formFont = form.font();
    formFont.setPointSizeF(8);
    form.setFont(formFont);
    form.resize(400, 300);
    form.show();
    QApplication::processEvents();

    TElasticForm elastic(&form);
    elastic.SetDesignSize(QSize(400, 300));
    int afterResize = 0;
    double seen = 0;
    elastic.OnAfterResize = [&] {
        ++afterResize;
        seen = elastic.fResize();
    };
    // 800 x 450: width ratio 2, height ratio 1.5; the smaller one scales.
    ResizeTo(form, 800, 450);
    EXPECT_GE(afterResize, 1);
    EXPECT_DOUBLE_EQ(seen, 1.5);
    EXPECT_DOUBLE_EQ(caption->font().pointSizeF(), 15);
    EXPECT_TRUE(caption->font().bold());
    EXPECT_DOUBLE_EQ(form.font().pointSizeF(), 12);

    // A label given its own font now fits the scale of now (12 pt at 1.5).
    auto* later = new QLabel("Layer 1");
    QFont f = later->font();
    f.setPointSizeF(12);
    later->setFont(f);
    layout->addWidget(later);
    elastic.Rescale(later);
    ResizeTo(form, 400, 300);
    EXPECT_DOUBLE_EQ(elastic.fResize(), 1);
    EXPECT_DOUBLE_EQ(caption->font().pointSizeF(), 10);
    EXPECT_DOUBLE_EQ(later->font().pointSizeF(), 8);

    // The factor is bounded; a switched-off component does nothing.
    ResizeTo(form, 2000, 1600);
    EXPECT_DOUBLE_EQ(elastic.fResize(), 3);
    elastic.SetEnableResize(false);
    const int calls = afterResize;
    ResizeTo(form, 400, 300);
    EXPECT_EQ(afterResize, calls);
    EXPECT_DOUBLE_EQ(elastic.fResize(), 3);
}

}  // namespace
