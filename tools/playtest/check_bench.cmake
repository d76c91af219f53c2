# Runs the benchmark and checks that its last line is a JSON object with a number for every figure. It says
# nothing of how fast anything is.
execute_process(COMMAND ${PLAYTEST} bench OUTPUT_VARIABLE out RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "playtest bench failed (${result}):\n${out}")
endif()
string(STRIP "${out}" out)
string(REGEX REPLACE ".*\n" "" last "${out}")
foreach(key frame_vs_bare tap_frame_vs_frame first_frame_vs_bare logic_1000_vs_100 gallery_500_vs_50 draw_calls
            triangles idle_allocations memory_over_bare_mb)
  string(JSON value ERROR_VARIABLE error GET "${last}" ${key})
  if(error OR NOT value MATCHES "^-?[0-9.e+-]+$")
    message(FATAL_ERROR "The last line has no figure for ${key}: ${last}")
  endif()
endforeach()
