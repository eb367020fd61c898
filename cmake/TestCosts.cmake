# The tests that run longest, with about the seconds each takes under the
# sanitizers. ctest starts the tests of higher cost first, so a long test does
# not start at the end of a run and keep one core busy while the others stand
# idle. It learns the costs of the tests from the runs before, but a fresh
# build has none: these stand in for them. The costs only order the tests; a
# test renamed or gone from the list is only started later.
set_tests_properties(
    SlopePageTest.ASoundDocumentIsReadWhateverTheLimitEditsHoldTyped
    PROPERTIES COST 80)
set_tests_properties(
    CriticalCircleAccuracy.RandomSectionsAtTwoExtents
    PROPERTIES COST 60)
set_tests_properties(
    ResultsFollowTheirInputsTest.AnInputChangedLeavesNoResultOfTheRunBefore
    PROPERTIES COST 40)
set_tests_properties(
    CPTAutoDataTest.EveryImportPathKeepsThePhysicalProfileAndTheSwitches
    SlopeSearch.AFillOnSoftClayIsSearchedDownToTheFirmLayer
    PROPERTIES COST 20)
set_tests_properties(
    CriticalCircleAccuracy.AClayCutOverAFirmBaseDrawnFarBelowTheToe
    CriticalCircleAccuracy.ACADS1aWhateverTheProfilesDepth
    CriticalCircleAccuracy.ALongFaceRisingFromItsToeUnderPondedWater
    DocumentSameResultsTest.AProjectReadsBackWithEveryValueItWasSavedWith
    RunNoticesTest.EveryRunOnALayerOfDepthsOnlySaysOnceWhichValuesItAssumed
    ResultsFollowTheirInputsTest.AProfileOrUnitChangeLeavesNoResultOfTheRunBefore
    SlopeSearch.CriticalCircleAgainstABruteForceWhateverTheLevelGroundDrawn
    PROPERTIES COST 12)
set_tests_properties(
    TypedValuesAgainstTheSaveTest.EveryValueTypedIsJudgedAsTheSaveJudgesIt
    ThemeLookTest.EveryThemeColoursTheGridChartAndBoxesAndTheMenuMarksIt
    WaterAsDrawn.TheSearchesFindTheLeastFactorOfTheWaterAsDrawn
    CPTLayeringFitAgainstReference.AllowanceOnTheErrorItself
    CriticalCircleAccuracy.ABasinUnderPondedWater
    PROPERTIES COST 8)
