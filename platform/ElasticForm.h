#pragma once
// Window scaling: scales the fonts of a window and its controls with the
// window's size, relative to a design size, and then runs the window's
// after-resize rules.
//
// The layouts of the window place and size the controls; this component only
// scales the fonts by fResize() = min(width / design width, height / design
// height), bounded to 0.5 .. 3, and raises OnAfterResize after each resize of
// the window (also the one that comes with the first show). Charts and
// drawings take fResize() into the font sizes they set themselves.
//
// The fonts scaled are the window's own and those that its controls set for
// themselves. A control whose font is set after the component was created is
// taken as fitting the scale of that moment: it is recorded at the next
// resize (or at once by Rescale) and from then on scales with the window.
#include <QObject>
#include <QPointer>
#include <QSize>

#include <functional>
#include <map>

class QWidget;

class TElasticForm : public QObject {
    Q_OBJECT
public:
    // Binds to a window; the design size is the window's size now unless set.
    explicit TElasticForm(QWidget* form);
    ~TElasticForm() override;

    QWidget* Form() const { return form_; }
    // The font scale now applied (1 at the design size).
    double fResize() const { return factor_; }
    QSize DesignSize() const { return designSize_; }
    void SetDesignSize(const QSize& size);

    // While off, a resize neither scales nor raises OnAfterResize.
    bool EnableResize() const { return enabled_; }
    void SetEnableResize(bool on) { enabled_ = on; }

    // Records a control (with its children) added or moved by code, taking
    // its present fonts as fitting the present scale.
    void Rescale(QWidget* control);

    // Run after each rescaling, on the same stack as the resize.
    std::function<void()> OnAfterResize;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct DesignFont {
        double pointSize = -1;  // one of the two is set
        int pixelSize = -1;
    };
    void Record(QWidget* w, bool evenWithoutOwnFont);
    void RecordTree(QWidget* root);
    void Apply(double factor);
    double FactorFor(const QSize& size) const;

    QPointer<QWidget> form_;
    QSize designSize_;
    double factor_ = 1.0;
    bool enabled_ = true;
    bool applying_ = false;
    std::map<QWidget*, std::pair<QPointer<QWidget>, DesignFont>> fonts_;
};
