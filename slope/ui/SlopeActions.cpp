#include "slope/ui/SlopeActions.h"

#include "app/UiText.h"
#include "model/GlobalsPages.h"

#include <cstddef>

QString SlopeActionCaption(TSlopeAction action) {
    if (action < 0 || std::size_t(action) >= SlopeActionCaptions.size()) return {};
    return ui_text::Q(SlopeActionCaptions[std::size_t(action)]);
}
