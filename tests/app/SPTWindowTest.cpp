// The SPT window: data type, the four correction factors from the radio
// groups and the boxes, storing on close, and its refusals.
#include "app/SPTUnit.h"

#include "app/controls/ZKLabel.h"
#include "platform/ControlHelpers.h"
#include "tests/app/SiteWindowsTestSupport.h"
#include "tests/platform/QtPrinters.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace platform;
using site_test::ChooseItem;
using site_test::ClickOn;
using site_test::TypeInto;

namespace {

class SPTWindow : public ::testing::Test {
protected:
    void SetUp() override { site_test::ResetState(); }
    void Open(TSPTForm& form) {
        form.show();
        ASSERT_TRUE(form.isVisible());
    }
};

TEST_F(SPTWindow, CreatedWithFactorsOfOneOnTheSamplingTab) {
    TSPTForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("SPT Data"));
    for (QLineEdit* box : {form.EdtCE, form.EDTCB, form.EDTCS, form.EDTCR}) EXPECT_EQ(box->text(), "1.0");
    EXPECT_EQ(form.RGSPTType->ItemIndex(), 0);
    EXPECT_EQ(form.PCSPT->tabText(form.PCSPT->currentIndex()), QStringLiteral("Sampling Method"));
    EXPECT_EQ(form.RGEquipmentForEnergy->ItemIndex(), -1);
    EXPECT_EQ(form.ZKLabelCE->CodedCaption(), QStringLiteral("Correction Factor C_E"));
    EXPECT_EQ(form.ZKLabelCR->CodedCaption(), QStringLiteral("Correction Factor C_R"));

    // With a comma as separator the boxes read "1,0".
    DecimalSeparator = ',';
    TSPTForm comma;
    EXPECT_EQ(comma.EDTCS->text(), "1,0");
}

TEST_F(SPTWindow, CorrectedN60HidesTheFactorsAndStoresOnes) {
    SPTFactorCE = 0.75;
    SPTFactorCS = 1.2;
    TSPTForm form;
    Open(form);
    ChooseItem(*form.RGSPTType, 1);
    EXPECT_TRUE(form.PNLSPTFactors->isHidden());
    for (QLineEdit* box : {form.EdtCE, form.EDTCB, form.EDTCS, form.EDTCR}) EXPECT_EQ(box->text(), "1.0");
    EXPECT_TRUE(DataModified);
    form.BBTNSPTClose->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(SPTFactorCE, 1.0);
    EXPECT_EQ(SPTFactorCB, 1.0);
    EXPECT_EQ(SPTFactorCS, 1.0);
    EXPECT_EQ(SPTFactorCR, 1.0);
    EXPECT_EQ(SPTDataType, 1);
    // Back to uncorrected N: the factors show again.
    Open(form);
    ChooseItem(*form.RGSPTType, 0);
    EXPECT_FALSE(form.PNLSPTFactors->isHidden());
}

// The factor of every class, in both unit systems: energy 0.75, 0.95, 1.25;
// borehole 1.00, 1.05, 1.15; sampler 1.0, 1.2; rod length 0.75, 0.85, 0.95, 1.00.
TEST_F(SPTWindow, RadioGroupsSetTheirFactorInEitherUnitSystem) {
    for (uint8_t units : {uint8_t(0), uint8_t(1)}) {
        site_test::ResetState(units);
        TSPTForm form;
        Open(form);
        const double energy[] = {0.75, 0.95, 1.25};
        for (int i = 0; i < 3; ++i) {
            ChooseItem(*form.RGEquipmentForEnergy, i);
            EXPECT_DOUBLE_EQ(SPTFactorCE, energy[i]) << int(units) << " " << i;
            EXPECT_EQ(form.EdtCE->text(), QString::number(energy[i], 'f', 2));
        }
        const double borehole[] = {1.00, 1.05, 1.15};
        for (int i = 0; i < 3; ++i) {
            ChooseItem(*form.RGBHDiameter, i);
            EXPECT_DOUBLE_EQ(SPTFactorCB, borehole[i]) << int(units) << " " << i;
            EXPECT_EQ(form.EDTCB->text(), QString::number(borehole[i], 'f', 2));
        }
        const double sampler[] = {1.0, 1.2};
        for (int i = 0; i < 2; ++i) {
            ChooseItem(*form.RGSamplingMethod, i);
            EXPECT_DOUBLE_EQ(SPTFactorCS, sampler[i]);
            EXPECT_EQ(form.EDTCS->text(), QString::number(sampler[i], 'f', 2));
        }
        // The rod-length factor follows the rod-length class, whatever the
        // borehole choice (left on its last item here).
        const double rod[] = {0.75, 0.85, 0.95, 1.00};
        for (int i = 0; i < 4; ++i) {
            ChooseItem(*form.RGRodLength, i);
            EXPECT_DOUBLE_EQ(SPTFactorCR, rod[i]) << int(units) << " " << i;
            EXPECT_EQ(form.EDTCR->text(), QString::number(rod[i], 'f', 2));
        }
    }
}

TEST_F(SPTWindow, KnownValueChoicesChangeNoFactor) {
    TSPTForm form;
    Open(form);
    SPTFactorCE = 0.8;
    SPTFactorCB = 1.1;
    SPTFactorCS = 1.3;
    SPTFactorCR = 0.9;
    DataModified = false;
    ChooseItem(*form.RGEquipmentForEnergy, 3);
    ChooseItem(*form.RGBHDiameter, 3);
    ChooseItem(*form.RGSamplingMethod, 2);
    ChooseItem(*form.RGRodLength, 4);
    EXPECT_EQ(SPTFactorCE, 0.8);
    EXPECT_EQ(SPTFactorCB, 1.1);
    EXPECT_EQ(SPTFactorCS, 1.3);
    EXPECT_EQ(SPTFactorCR, 0.9);
    EXPECT_FALSE(DataModified);
}

TEST_F(SPTWindow, ShowWritesTheUnitItemsAndEachFactorInItsOwnBox) {
    SPTFactorCE = 0.75;
    SPTFactorCB = 1.15;
    SPTFactorCS = 1.2;
    SPTFactorCR = 0.95;
    TSPTForm form;
    Open(form);
    EXPECT_EQ(form.EdtCE->text(), "0.75");
    EXPECT_EQ(form.EDTCB->text(), "1.15");
    EXPECT_EQ(form.EDTCS->text(), "1.20");
    EXPECT_EQ(form.EDTCR->text(), "0.95");
    EXPECT_EQ(form.RGBHDiameter->Items(),
              (QStringList{"2.5 in. to 4.5in.", "6 in.", "8 in.", "Known Value of Coeff. CB"}));
    EXPECT_EQ(form.RGRodLength->Items(),
              (QStringList{"10 to 13 ft.", "13 to 20 ft.", "20 to 33 ft.", "> 33 ft.", "Known Value of Coeff. CR"}));
    DataModified = false;
    form.BBTNSPTClose->click();
    EXPECT_DOUBLE_EQ(SPTFactorCE, 0.75);
    EXPECT_DOUBLE_EQ(SPTFactorCB, 1.15);
    EXPECT_DOUBLE_EQ(SPTFactorCS, 1.2);
    EXPECT_DOUBLE_EQ(SPTFactorCR, 0.95);
    EXPECT_FALSE(DataModified) << "closing without a change changes nothing";

    // The unit switch calls FormShow directly while the window is visible.
    UnitSystem = 1;
    Open(form);
    form.FormShow();
    EXPECT_EQ(form.RGBHDiameter->Items(),
              (QStringList{"65 mm. to 115 mm", "150 mm", "200 mm", "Known Value of Coeff. CB"}));
    EXPECT_EQ(form.RGRodLength->Items(),
              (QStringList{"3 to 4 m", "4 to 6 m", "6 to 10 m", "> 10 m", "Known Value of Coeff. CR"}));
}

TEST_F(SPTWindow, TypedFactorsWithMoreDecimalsAreRoundedToTwo) {
    SPTFactorCE = SPTFactorCB = SPTFactorCS = SPTFactorCR = 1.234;
    TSPTForm form;
    Open(form);
    for (QLineEdit* box : {form.EdtCE, form.EDTCB, form.EDTCS, form.EDTCR}) EXPECT_EQ(box->text(), "1.23");
    // The change handlers of C_E and C_B stored 1.23 at once; C_S and C_R only on a click.
    EXPECT_DOUBLE_EQ(SPTFactorCE, 1.23);
    EXPECT_DOUBLE_EQ(SPTFactorCB, 1.23);
    EXPECT_DOUBLE_EQ(SPTFactorCS, 1.234);
    ClickOn(*form.EDTCS);
    EXPECT_DOUBLE_EQ(SPTFactorCS, 1.23);
    form.BBTNSPTClose->click();
    EXPECT_DOUBLE_EQ(SPTFactorCR, 1.23);
}

TEST_F(SPTWindow, TypingAFactorStoresItAndMarksTheDataChanged) {
    TSPTForm form;
    Open(form);
    DataModified = false;
    TypeInto(*form.EdtCE, "0.83");
    EXPECT_DOUBLE_EQ(SPTFactorCE, 0.83);
    EXPECT_TRUE(DataModified);
    // Either separator is read.
    TypeInto(*form.EDTCB, "1,05");
    EXPECT_DOUBLE_EQ(SPTFactorCB, 1.05);
    // C_S and C_R are read when their box is clicked.
    form.EDTCR->setText("0.9");
    EXPECT_EQ(SPTFactorCR, 1.0);
    ClickOn(*form.EDTCR);
    EXPECT_DOUBLE_EQ(SPTFactorCR, 0.9);
}

TEST_F(SPTWindow, BoxesThatAreNotNumbersAreRefusedByTheirHandlers) {
    TSPTForm form;
    Open(form);
    SPTFactorCE = 0.9;
    {
        TDialogScript script;
        script.Then(AnswerMessage(TModalResult::OK, "Term CE must be a valid real number"))
            .Then(AnswerMessage(TModalResult::OK, "Term CB must be a valid real number"))
            .Then(AnswerMessage(TModalResult::OK, "Term CS must be a valid real number"))
            .Then(AnswerMessage(TModalResult::OK, "Term CR must be a valid real number"));
        TypeInto(*form.EdtCE, "x");
        TypeInto(*form.EDTCB, "y");
        form.EDTCS->setText("one");
        ClickOn(*form.EDTCS);
        form.EDTCR->setText("");
        ClickOn(*form.EDTCR);
        EXPECT_EQ(script.Problems(), "") << script.Transcript();
        ASSERT_EQ(script.Shown().size(), 4u);
        EXPECT_EQ(script.Shown()[0].Type, TMsgDlgType::Custom);  // a plain message
    }
    EXPECT_EQ(SPTFactorCE, 0.9);
    EXPECT_EQ(SPTFactorCB, 1.0);
    EXPECT_EQ(SPTFactorCS, 1.0);
    EXPECT_EQ(SPTFactorCR, 1.0);
}

TEST_F(SPTWindow, ClosingWithABoxThatIsNotANumberKeepsTheWindowOpen) {
    TSPTForm form;
    Open(form);
    form.EdtCE->setText("0.8");
    form.EDTCB->setText("1.1");
    form.EDTCS->setText("bad");
    form.EDTCR->setText("0.95");
    TDialogScript script;
    script.Then(AnswerMessage(TModalResult::OK, "'bad' IS NOT A VALID FLOATING POINT VALUE"));
    form.BBTNSPTClose->click();
    EXPECT_EQ(script.Problems(), "") << script.Transcript();
    // The message names the box.
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0].Text.toStdString(),
              "'bad' IS NOT A VALID FLOATING POINT VALUE FOR THE CORRECTION FACTOR CS");
    EXPECT_TRUE(form.isVisible());
    // A refused close stores nothing: the factors of the boxes before the
    // bad one keep their values too.
    EXPECT_EQ(SPTFactorCE, 1.0);
    EXPECT_EQ(SPTFactorCB, 1.0);
    EXPECT_EQ(SPTFactorCS, 1.0);
    EXPECT_EQ(SPTFactorCR, 1.0);
    // The close pressed by code lets the error reach its caller.
    EXPECT_THROW(form.BBTNSPTCloseClick(), std::exception);
}

TEST_F(SPTWindow, DocumentReaderOrderStoredTextsWinOverTheRadioGroups) {
    // The reader sets each group (its handler runs), then the stored text of the
    // box, then presses the close button.
    TSPTForm form;
    SetItemIndex(*form.RGSPTType, 0, [&] { form.RGSPTTypeClick(); });
    SetItemIndex(*form.RGEquipmentForEnergy, 2, [&] { form.RGEquipmentForEnergyClick(); });
    form.EdtCE->setText("1.10");
    SetItemIndex(*form.RGRodLength, 1, [&] { form.RGRodLengthClick(); });
    form.EDTCR->setText("0.80");
    form.BBTNSPTCloseClick();
    EXPECT_DOUBLE_EQ(SPTFactorCE, 1.1);
    EXPECT_DOUBLE_EQ(SPTFactorCR, 0.8);
    EXPECT_EQ(SPTDataType, 0);
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
