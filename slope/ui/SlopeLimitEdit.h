#pragma once
// The drawing-limit and minimum-depth edits of the slope page. Code shows a limit of the model
// in its edit with two decimals and remembers the text it wrote; the limit is
// read back from the edit only when the edit holds another text (the user's),
// so a stored limit is never replaced by its rounded text, nor by the old
// text of an edit that a unit switch has not rewritten yet.
#include "model/NumberText.h"
#include "platform/ResultsWatch.h"

#include <QLineEdit>
#include <QVariant>

namespace slope_limits {

inline constexpr const char* kShownProperty = "stratavonShownLimit";

inline void Show(QLineEdit& edit, double value) {
    const QString text = QString::fromStdString(FloatToTextFixed(value, 10, 2));
    edit.setText(text);
    edit.setProperty(kShownProperty, text);
}

// The text the edit holds counts as shown by code (read and stored).
inline void MarkShown(QLineEdit& edit) { edit.setProperty(kShownProperty, edit.text()); }

// True when the edit holds a text that says another value than the one code
// last showed in it ("-11.2" over "-11.20" is the same), by the rule every
// page's results follow.
inline bool Changed(const QLineEdit& edit) {
    const QVariant shown = edit.property(kShownProperty);
    return !shown.isValid() || !platform::TResultsWatch::SameValue(shown.toString(), edit.text());
}

}  // namespace slope_limits
