# Rules of the source tree, run by ctest as `cmake -DSOURCE_DIR=<root> -P CheckLayout.cmake`.
#
# Every C++ file of the tree (.h .hpp .hh .hxx .cpp .cc .cxx .ipp .inl, tracked or new) is read for its
# includes, quoted, angled and relative alike; each include is resolved as the compiler would (next
# to the including file first, then from the root) and both ends are given their layer:
#   model     model/
#   platform  platform/
#   app       app/ (app/controls/ included)
#   engine    shallow/ piles/ walls/ slope/ outside their ui/ folder
#   ui        shallow/ui/ piles/ui/ walls/ui/ slope/ui/
#   qt        a Qt header
# An include whose arrow stands in the table of forbidden arrows is a fault, unless it is one of
# the arrows between two engines listed as needed in Layers.cmake. A C++ file in a top-level
# folder the table does not know is a fault too (a new folder gets its row first). Finally, no file
# the program writes at run time, no generated file and no picture outside data/ is tracked.
cmake_minimum_required(VERSION 3.21)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()
cmake_path(SET root NORMALIZE "${SOURCE_DIR}")
string(REGEX REPLACE "/$" "" root "${root}")

# The engine folders and the arrows between engines the design needs, shared with the build.
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)
set(engines ${STRATAVON_ENGINES})
# Top-level folders that hold C++ sources; tests/, bench/ and data/ are read by no rule.
set(known_folders model platform app ${engines} tests bench data)
set(unchecked_folders tests bench data)

# The arrows that must not exist: "<from> -> <to>". "other engine" and "other ui" name the engine
# or page folder of another subsystem than the including file's own.
set(forbidden_arrows
  "model -> engine" "model -> ui" "model -> app" "model -> platform" "model -> qt"
  "platform -> model" "platform -> engine" "platform -> ui" "platform -> app"
  "engine -> qt" "engine -> platform" "engine -> app" "engine -> ui" "engine -> other engine"
  "ui -> other ui")

# "<engine folder> -> <included file>", for an engine and its pages.
set(needed_arrows ${STRATAVON_NEEDED_ARROWS})

list(JOIN STRATAVON_CXX_EXTENSIONS "|" cxx_extension)
set(cxx_extension "\\.(${cxx_extension})$")

# The layer ("model", "engine", ...) and the subsystem (an engine's folder, else empty) of a path
# relative to the root; layer "unknown" for a folder the table does not know.
function(layer_of rel out_layer out_sub)
  set(sub "")
  string(REGEX MATCH "^[^/]+" top "${rel}")
  if(NOT rel MATCHES "/")
    set(layer "root")
  elseif(top STREQUAL "model" OR top STREQUAL "platform" OR top STREQUAL "app")
    set(layer "${top}")
  elseif(top IN_LIST engines)
    set(sub "${top}")
    if(rel MATCHES "^[^/]+/ui/")
      set(layer "ui")
    else()
      set(layer "engine")
    endif()
  elseif(top IN_LIST unchecked_folders)
    set(layer "unchecked")
  else()
    set(layer "unknown")
  endif()
  set(${out_layer} "${layer}" PARENT_SCOPE)
  set(${out_sub} "${sub}" PARENT_SCOPE)
endfunction()

# The files to read: tracked and new (not ignored) ones, or every file under the known folders
# when the tree is not a git checkout.
set(faults)
set(listed FALSE)
find_program(GIT_EXECUTABLE git)
if(GIT_EXECUTABLE AND EXISTS ${root}/.git)
  execute_process(COMMAND ${GIT_EXECUTABLE} ls-files --cached --others --exclude-standard
                  WORKING_DIRECTORY ${root} OUTPUT_VARIABLE present OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE rc_present)
  execute_process(COMMAND ${GIT_EXECUTABLE} ls-files WORKING_DIRECTORY ${root}
                  OUTPUT_VARIABLE tracked OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc_tracked)
  if(rc_present EQUAL 0 AND rc_tracked EQUAL 0)
    set(listed TRUE)
    string(REPLACE "\n" ";" present "${present}")
    string(REPLACE "\n" ";" tracked "${tracked}")
  endif()
endif()
if(NOT listed)
  set(present)
  set(tracked)
  file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${root} ${root}/*)
  foreach(f ${found})
    if(NOT f MATCHES "^(build[^/]*|\\.[^/]*)/")
      list(APPEND present "${f}")
    endif()
  endforeach()
endif()

foreach(rel ${present})
  if(NOT rel MATCHES "${cxx_extension}" OR NOT EXISTS ${root}/${rel})
    continue()
  endif()
  layer_of("${rel}" from from_sub)
  if(from STREQUAL "unknown" OR from STREQUAL "root")
    list(APPEND faults "${rel}: a C++ file outside the folders of the layer table (tests/layout/CheckLayout.cmake)")
    continue()
  endif()
  if(from STREQUAL "unchecked")
    continue()
  endif()
  get_filename_component(dir "${rel}" DIRECTORY)
  file(STRINGS ${root}/${rel} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${lines})
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
      continue()
    endif()
    set(bracket "${CMAKE_MATCH_1}")
    set(name "${CMAKE_MATCH_2}")
    string(STRIP "${line}" shown)
    # Resolve the include to a path under the root, as the compiler finds it.
    set(target "")
    cmake_path(SET beside NORMALIZE "${dir}/${name}")
    cmake_path(SET from_root NORMALIZE "${name}")
    if(bracket STREQUAL "\"" AND EXISTS ${root}/${beside} AND NOT beside MATCHES "^\\.\\./")
      set(target "${beside}")
    elseif(from_root MATCHES "^[^/.][^/]*/" AND NOT from_root MATCHES "^\\.\\./")
      string(REGEX MATCH "^[^/]+" top "${from_root}")
      if(top IN_LIST known_folders OR EXISTS ${root}/${from_root})
        set(target "${from_root}")
      endif()
    endif()
    if(target)
      layer_of("${target}" to to_sub)
    elseif(name MATCHES "^Q[A-Za-z0-9_]*(/.*)?$" OR name MATCHES "^Qt" OR name MATCHES "^q[a-z0-9_]+\\.h$")
      set(to "qt")
      set(to_sub "")
    else()
      continue()  # the C++ standard library or the system
    endif()
    set(arrow "${from} -> ${to}")
    set(other_arrow "")
    if((to STREQUAL "engine" OR to STREQUAL "ui") AND NOT to_sub STREQUAL from_sub)
      set(other_arrow "${from} -> other ${to}")
    endif()
    if(arrow IN_LIST forbidden_arrows)
      list(APPEND faults "${rel}: ${shown} (${arrow})")
    elseif(other_arrow AND other_arrow IN_LIST forbidden_arrows)
      if(NOT "${from_sub} -> ${target}" IN_LIST needed_arrows)
        list(APPEND faults "${rel}: ${shown} (${other_arrow}, not among the needed arrows)")
      endif()
    endif()
  endforeach()
endforeach()

# Tracked files the program writes at run time, and generated files (reference tables, the help
# collection, the outputs of moc, uic and rcc).
foreach(f ${tracked})
  get_filename_component(name "${f}" NAME)
  if(name MATCHES "^(Settings\\.zkc|tempsave|tempFootingBC|TempFootingStructuralDesign|temppile[23]?|TempPileGroupAxial|TempGroupAxialDeformation|TransversePileGroup|TempFile_FW)$"
     OR name MATCHES "\\.tmp[0-9]+-[0-9]+$")
    list(APPEND faults "${f}: a file the program writes at run time is tracked")
  elseif(name MATCHES "\\.(zkc|qch|qhc)$" OR name MATCHES "^(moc|ui|qrc)_")
    list(APPEND faults "${f}: a generated file is tracked")
  endif()
endforeach()

# Pictures: the program draws its own in code or keeps them under data/ (with its documents and
# help pages). A picture tracked anywhere else, a screenshot or a capture, is a fault.
set(picture_extension "\\.(png|jpe?g|jpe|jfif|gif|bmp|dib|tiff?|webp|svgz?|ico|icns|cur|xpm|xbm|ppm|pgm|pbm|pnm|tga|psd|heic|heif|avif)$")
foreach(f ${tracked})
  string(TOLOWER "${f}" lower)
  if(lower MATCHES "${picture_extension}" AND NOT f MATCHES "^data/")
    list(APPEND faults "${f}: a picture is tracked outside data/ (pictures of the program live there or are drawn in code)")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Source layout faults:\n  ${text}")
endif()
message(STATUS "Source layout: no faults")
