# Fails when one of the programs named after the script loads a library of Qt, GStreamer or D-Bus:
#   cmake -P check_no_desktop_libraries.cmake PROGRAM...
# The core layers build and run without them (-DSONAVEL_DESKTOP=OFF).
set(desktop_libraries "libQt[0-9]|libgst|libdbus")

set(programs)
set(after_script FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE 1 ${last})
  if(after_script)
    list(APPEND programs "${CMAKE_ARGV${index}}")
  elseif(CMAKE_ARGV${index} STREQUAL "-P")
    set(after_script TRUE)
  endif()
endforeach()
list(POP_FRONT programs)  # the script itself
if(NOT programs)
  message(FATAL_ERROR "no program to check")
endif()

foreach(program IN LISTS programs)
  execute_process(COMMAND ldd ${program} OUTPUT_VARIABLE libraries ERROR_VARIABLE fault RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "ldd cannot read ${program}: ${fault}")
  endif()
  string(REGEX MATCHALL "(${desktop_libraries})[^ \t\n]*" found "${libraries}")
  if(found)
    list(REMOVE_DUPLICATES found)
    list(JOIN found ", " found)
    message(SEND_ERROR "${program} loads ${found}")
  else()
    message(STATUS "${program}: no Qt, GStreamer or D-Bus")
  endif()
endforeach()
