# Rules of the source tree, run by ctest as `cmake -DSOURCE_DIR=<root> -P CheckLayout.cmake`:
# - the model and the engines (model/, shallow/, piles/, walls/, slope/ outside */ui/) include
#   no Qt header, nothing of platform/ or app/ and no */ui/ header;
# - no file the program writes at run time (settings, snapshot, result files) is tracked.
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

set(faults)
foreach(dir model shallow piles walls slope)
  file(GLOB_RECURSE files ${SOURCE_DIR}/${dir}/*.h ${SOURCE_DIR}/${dir}/*.cpp)
  foreach(f ${files})
    file(RELATIVE_PATH rel ${SOURCE_DIR} ${f})
    if(rel MATCHES "/ui/")
      continue()
    endif()
    file(STRINGS ${f} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${includes})
      if(line MATCHES "<Q[A-Za-z]*(/[A-Za-z]+)?>" OR line MATCHES "<Qt[A-Za-z]+/"
         OR line MATCHES "\"(platform|app)/" OR line MATCHES "\"[A-Za-z_]+/ui/")
        string(STRIP "${line}" line)
        list(APPEND faults "${rel}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

find_program(GIT_EXECUTABLE git)
if(GIT_EXECUTABLE AND EXISTS ${SOURCE_DIR}/.git)
  execute_process(COMMAND ${GIT_EXECUTABLE} ls-files WORKING_DIRECTORY ${SOURCE_DIR}
                  OUTPUT_VARIABLE tracked OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
  if(rc EQUAL 0)
    string(REPLACE "\n" ";" tracked "${tracked}")
    foreach(f ${tracked})
      get_filename_component(name ${f} NAME)
      if(name MATCHES "^(Settings\\.zkc|tempsave|tempFootingBC|TempFootingStructuralDesign|temppile[23]?|TempPileGroupAxial|TempGroupAxialDeformation|TransversePileGroup|TempFile_FW)$"
         OR name MATCHES "\\.tmp[0-9]+-[0-9]+$")
        list(APPEND faults "${f}: a file the program writes at run time is tracked")
      endif()
    endforeach()
  endif()
endif()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Source layout faults:\n  ${text}")
endif()
message(STATUS "Source layout: no faults")
