// Results beside the inputs they belong to: each page that shows results
// hands the controls a user changes there to results watches (its entry of
// the page table), with the function that takes its results off the page.
// The soil profile and the unit system are inputs of every page.
#include "app/MainU_.h"

#include "app/InputText.h"
#include "app/MainPageTable.h"
#include "model/SoilProfile.h"
#include "platform/ResultsWatch.h"

void TFRMMain::WatchPageResults() {
    // The watches judge a typed number as the pages read it.
    platform::TResultsWatch::SetNumberReader(ReadTypedNumber);
    const TMakeResultsWatch watch = [this](std::function<void()> clear) -> platform::TResultsWatch& {
        auto* w = new platform::TResultsWatch(this);
        w->SetClear(std::move(clear));
        return *w;
    };
    for (const TMainPageEntry& page : PageTable())
        if (page.WatchResults) page.WatchResults(*this, watch);
    fProfileSeen = std::make_shared<const TSoilProfile>(CurrentSoilProfile());
}

void TFRMMain::ProfileMayHaveChanged() {
    TSoilProfile now = CurrentSoilProfile();
    if (fProfileSeen && *fProfileSeen == now) return;
    fProfileSeen = std::make_shared<const TSoilProfile>(std::move(now));
    platform::TResultsWatch::InputOfEveryPageChanged();
}
