# The source checks refuse what they are there to refuse. Run by ctest as
#   cmake -DCHECK_LAYOUT=<CheckLayout.cmake> -DCHECK_ENGINE_GLOBALS=<check_engine_globals>
#         -DCHECK_UNITY_NAMES=<check_unity_names> -P RefusedTrees.cmake
# Each case plants a small tree under a temporary folder: a sound base tree plus one file, runs a
# checker on it and expects it to pass (no expected text) or to fail naming the expected fault.
# In the texts of the table "@SC@" stands for a semicolon and a line "|" separates path and text.
cmake_minimum_required(VERSION 3.21)
foreach(var CHECK_LAYOUT CHECK_ENGINE_GLOBALS CHECK_UNITY_NAMES)
  if(NOT ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()
find_program(GIT_EXECUTABLE git)

if(DEFINED ENV{TMPDIR} AND IS_DIRECTORY "$ENV{TMPDIR}")
  set(temp "$ENV{TMPDIR}")
else()
  set(temp "/tmp")
endif()
string(RANDOM LENGTH 12 token)
set(work "${temp}/stratavon_refused_trees_${token}")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")

set(failures)

# Writes "path|text" entries under dir.
function(plant dir)
  foreach(entry ${ARGN})
    string(FIND "${entry}" "|" bar)
    string(SUBSTRING "${entry}" 0 ${bar} path)
    math(EXPR start "${bar} + 1")
    string(SUBSTRING "${entry}" ${start} -1 text)
    string(REPLACE "@SC@" ";" text "${text}")
    file(WRITE "${dir}/${path}" "${text}\n")
  endforeach()
endfunction()

# Runs one case: a fresh copy of the base entries plus the case's file, then the command; the
# result must match the expectation (empty: success).
function(run_case name expected command_var)
  set(dir "${work}/${name}")
  file(MAKE_DIRECTORY "${dir}")
  plant("${dir}" ${ARGN})
  if(GIT_EXECUTABLE)
    # Tracked, as a commit would hold them, so the tracked-file rules apply.
    execute_process(COMMAND ${GIT_EXECUTABLE} init -q WORKING_DIRECTORY "${dir}" OUTPUT_QUIET ERROR_QUIET)
    execute_process(COMMAND ${GIT_EXECUTABLE} add -A WORKING_DIRECTORY "${dir}" OUTPUT_QUIET ERROR_QUIET)
  endif()
  string(REPLACE "@ROOT@" "${dir}" command "${${command_var}}")
  execute_process(COMMAND ${command} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(said "${out}${err}")
  if(expected STREQUAL "")
    if(NOT rc EQUAL 0)
      set(failures "${failures}\n${name}: refused a sound tree:\n${said}" PARENT_SCOPE)
    endif()
  elseif(rc EQUAL 0)
    set(failures "${failures}\n${name}: passed, expected a fault naming \"${expected}\"" PARENT_SCOPE)
  else()
    string(FIND "${said}" "${expected}" at)
    if(at EQUAL -1)
      set(failures "${failures}\n${name}: failed without naming \"${expected}\":\n${said}" PARENT_SCOPE)
    endif()
  endif()
endfunction()

# Runs every case of a table "name|expected|path|text" over the base entries.
macro(run_table prefix cases_var command_var base_var)
  foreach(c ${${cases_var}})
    string(REPLACE "|" ";" parts "${c}")
    list(GET parts 0 name)
    list(GET parts 1 expected)
    list(GET parts 2 path)
    list(SUBLIST parts 3 -1 rest)
    list(JOIN rest "|" text)
    run_case("${prefix}_${name}" "${expected}" ${command_var} ${${base_var}} "${path}|${text}")
  endforeach()
endmacro()

# --- the layers: includes of every form and extension, folders, tracked files --------------------
set(layout_base
  "model/Base.h|#pragma once"
  "model/Base.cpp|#include \"model/Base.h\"\n#include <vector>\n#include \"Base.h\""
  "platform/Window.h|#include <QWidget>\n#include \"platform/Chart.h\""
  "platform/Chart.h|#include <QtCharts/QChart>"
  "piles/AxialPileCapacity.h|#include \"model/Base.h\""
  "piles/Piles.cpp|#include \"piles/AxialPileCapacity.h\"\n#include \"AxialPileCapacity.h\""
  "shallow/Footing.h|#include \"../model/Base.h\""
  "shallow/Footing.cpp|#include \"shallow/Footing.h\"\n#include <piles/AxialPileCapacity.h>"
  "walls/Wall.h|#include \"model/Base.h\""
  "slope/Slope.h|#include \"model/Base.h\""
  "piles/ui/PilePage.h|#include <QWidget>\n#include \"piles/AxialPileCapacity.h\""
  "shallow/ui/FootingPage.cpp|#include \"shallow/Footing.h\"\n#include \"app/Frame.h\"\n#include \"platform/Window.h\"\n#include \"walls/Wall.h\""
  "app/Frame.h|#include <QMainWindow>"
  "app/Frame.cpp|#include \"app/Frame.h\"\n#include \"piles/ui/PilePage.h\"\n#include \"slope/Slope.h\""
  "tests/model/BaseTest.cpp|#include \"piles/ui/PilePage.h\""
  "README.md|Not C++.")
# name | expected fault (empty: passes) | path | text
set(layout_cases
  "sound_tree||model/Base2.h|#pragma once"
  "angled_include|(model -> engine)|model/Angle.h|#include <piles/AxialPileCapacity.h>"
  "relative_include|(engine -> other engine|walls/Relative.cpp|#include \"../slope/Slope.h\""
  "relative_include_of_own_page|(engine -> ui)|piles/Back.cpp|#include \"ui/PilePage.h\""
  "hpp_file|(engine -> other engine|slope/Shape.hpp|#include \"walls/Wall.h\""
  "ipp_file|(engine -> qt)|piles/Detail.ipp|#include <QString>"
  "engine_including_platform|(engine -> platform)|slope/Draw.hh|#include \"platform/Window.h\""
  "engine_including_the_frame|(engine -> app)|walls/Frame.cxx|  #  include \"app/Frame.h\""
  "platform_including_model|(platform -> model)|platform/Grid.cpp|#include \"model/Base.h\""
  "platform_including_app|(platform -> app)|platform/Menu.hxx|#include <app/Frame.h>"
  "model_including_engine|(model -> engine)|model/Bad.cc|#include \"../shallow/Footing.h\""
  "model_including_qt|(model -> qt)|model/Text.inl|#include <QtCore/QString>"
  "model_including_platform|(model -> platform)|model/Look.h|#include \"platform/Chart.h\""
  "page_including_page|(ui -> other ui|shallow/ui/Other.cpp|#include \"piles/ui/PilePage.h\""
  "engine_arrow_not_needed|not among the needed arrows|walls/Pile.cpp|#include \"piles/AxialPileCapacity.h\""
  "new_engine_folder|outside the folders of the layer table|footings/Mat.cpp|#include \"model/Base.h\""
  "file_at_the_root|outside the folders of the layer table|Loose.h|#pragma once")
if(GIT_EXECUTABLE)
  list(APPEND layout_cases
    "tracked_settings_file|a file the program writes at run time is tracked|Settings.zkc|settings"
    "tracked_reference_table|a generated file is tracked|data/hp_piles.zkc|table"
    "tracked_help_file|a generated file is tracked|help/stratavon.qch|help"
    "tracked_help_collection|a generated file is tracked|help/stratavon.qhc|help"
    "tracked_moc_output|a generated file is tracked|app/moc_Frame.cpp|// generated"
    "tracked_uic_output|a generated file is tracked|app/ui_Frame.h|// generated"
    "tracked_rcc_output|a generated file is tracked|app/qrc_Themes.cpp|// generated"
    "tracked_screenshot_at_the_root|t2.png: a picture is tracked outside data/|t2.png|picture"
    "tracked_capture_in_a_page_folder|a picture is tracked outside data/|slope/ui/Circle.JPEG|picture"
    "tracked_bitmap_in_tests|a picture is tracked outside data/|tests/model/Expected.bmp|picture"
    "tracked_gif_in_app|a picture is tracked outside data/|app/themes/Spinner.gif|picture"
    "tracked_drawing_of_the_documents||data/documents/Figure 1.png|picture"
    "tracked_icon_under_data||data/help/icon.svg|picture")
endif()
set(layout_command ${CMAKE_COMMAND} -DSOURCE_DIR=@ROOT@ -P ${CHECK_LAYOUT})
run_table(layout layout_cases layout_command layout_base)

# --- engine sources name globals only in their Commit functions -------------------------------
set(globals_base
  "model/Globals.h|#pragma once\nextern int Depth@SC@\nextern std::vector<TLayer> Layers@SC@\nextern uint8_t UnitSystem@SC@\nbool IsSI(uint8_t System = UnitSystem)@SC@"
  "model/GlobalsPages.h|#pragma once\nextern double PageWidth, PageHeight@SC@"
  "piles/Run.h|struct TRunInput {\n    double Depth = 0.0@SC@\n    std::vector<TLayer> Layers@SC@\n    double Deepest() const { return Depth + Layers.size()@SC@ }\n}@SC@\ndouble Run(const TRunInput& In, double PageWidth)@SC@"
  "piles/Run.cpp|#include \"piles/Run.h\"\n// Depth and Layers come from the input.\ndouble Run(const TRunInput& In, double Width) {\n    const char* text = \"Depth\"@SC@\n    return In.Depth + In.Layers.size() * Width + (text != nullptr ? 1 : 0)@SC@\n}\nvoid CommitRun(double D) { Depth = D@SC@ auto f = [] { return PageHeight@SC@ }@SC@ f()@SC@ }"
  "shallow/Old.cpp|double Old() { return Depth + PageHeight@SC@ }"
  "piles/ui/Page.cpp|double Page() { return Depth@SC@ }"
  "Table.txt|# not converted\nshallow/Old.cpp  # the footing run")
set(globals_cases
  "sound_tree||slope/Slope.cpp|bool Si(uint8_t s) { return IsSI(s)@SC@ }"
  "read_in_a_helper|names the global Depth in F()|walls/New.cpp|double F() { return Depth * 2@SC@ }"
  "written_in_a_helper|names the global Layers in Clear()|slope/Clear.cpp|void Clear() { if (true) { Layers.clear()@SC@ } }"
  "second_declarator|names the global PageHeight in H()|walls/Second.cpp|double H() { return PageHeight@SC@ }"
  "inline_header_function|names the global Layers in Count()|slope/Inline.hpp|inline int Count() { return Layers.size()@SC@ }"
  "namespace_scope_initialiser|names the global PageWidth outside any function|piles/Init.cpp|static const double kStart = PageWidth@SC@"
  "lambda_in_a_helper|names the global Depth in Helper()|walls/Lambda.cpp|void Helper() { auto f = [] { return Depth@SC@ }@SC@ f()@SC@ }"
  "global_beside_a_member|names the global Depth in Deepest()|piles/Qual.cpp|double TRunInput::Deepest() const { return ::Depth + Depth@SC@ }"
  "unit_system_by_default|names the global IsSI() in Si()|walls/Units.cpp|bool Si() { return IsSI()@SC@ }"
  "converted_but_listed|names no global outside a Commit function any more|shallow/Old.cpp|double Old(double D) { return D@SC@ }"
  "listed_but_gone|but not an engine source|Table.txt|shallow/Old.cpp\nwalls/Gone.cpp")
set(globals_command ${CHECK_ENGINE_GLOBALS} @ROOT@ @ROOT@/Table.txt)
run_table(globals globals_cases globals_command globals_base)

# --- the sources of a unity batch keep their helpers' names to themselves ----------------------
set(unity_base
  "Batches.txt|model model/A.cpp\nmodel model/B.cpp\nmodel model/C.cpp\nplatform platform/D.cpp"
  "model/A.cpp|namespace {\nint Scaled(double v) { return static_cast<int>(v)@SC@ }\n}  // namespace\nint UseA() { return Scaled(1.0)@SC@ }"
  "model/B.cpp|namespace model_rules {\nint Scaled(int v) { return v@SC@ }\n}\nstruct TRow { int Width() const@SC@ }@SC@\nint TRow::Width() const { return 0@SC@ }"
  "platform/D.cpp|namespace {\nint Scaled(double v, double f) { return static_cast<int>(v * f)@SC@ }\n}")
set(unity_cases
  "sound_tree||model/C.cpp|namespace {\nstruct TScaled { int Scaled() const { return 1@SC@ } }@SC@\nconst auto kScaled = [](int v) { return v@SC@ }@SC@\n}\nvoid F() { using namespace model_rules@SC@ }"
  "unnamed_helper_of_another_source|function Scaled of internal linkage is defined in model/A.cpp model/C.cpp|model/C.cpp|namespace {\ndouble Scaled(int a, int b) { return a + b@SC@ }\n}"
  "static_helper|function Scaled of internal linkage is defined in model/A.cpp model/C.cpp|model/C.cpp|static void Scaled() {}"
  "helper_in_a_namespace_of_the_unnamed|function Scaled of internal linkage|model/C.cpp|namespace {\nnamespace detail {\ntemplate <typename T> T Scaled(T v) { return v@SC@ }\n}\n}"
  "namespace_opened_to_the_batch|model/C.cpp opens namespace model_rules|model/C.cpp|using namespace model_rules@SC@"
  "source_gone|does not exist|Batches.txt|model model/A.cpp\nmodel model/Gone.cpp")
set(unity_command ${CHECK_UNITY_NAMES} @ROOT@ @ROOT@/Batches.txt)
run_table(unity unity_cases unity_command unity_base)

file(REMOVE_RECURSE "${work}")
if(failures)
  message(FATAL_ERROR "The source checks let through:${failures}")
endif()
list(LENGTH layout_cases n_layout)
list(LENGTH globals_cases n_globals)
list(LENGTH unity_cases n_unity)
message(STATUS "Source checks: ${n_layout} layout, ${n_globals} engine-globals and ${n_unity} unity cases as expected")
