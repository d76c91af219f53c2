# Runs the benchmark and checks that its last line is a JSON object with a plausible number for every figure.
# It says nothing of how fast anything is: a sanitized build is slow, and the machine may be busy.
execute_process(COMMAND ${PLAYTEST} bench OUTPUT_VARIABLE out RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "playtest bench failed (${result}):\n${out}")
endif()
string(STRIP "${out}" out)
string(REGEX REPLACE ".*\n" "" last "${out}")
# Each figure with the least and the most that could be measured at all.
set(ranges
    frame_vs_bare 0.2 100
    frame_vs_bare_1x 0.2 100
    logic_1000_vs_100 0.1 1000
    tap_frame_vs_frame 0.1 1000
    save_last_vs_first 0.001 10000
    leave_1000_vs_100 0.01 1000
    open_worst_frame_vs_plain 0.1 1000
    gallery_500_vs_50 0.1 1000
    gallery_worst_frame_vs_plain 0.1 10000
    first_frame_vs_bare 0.1 1000
    idle_allocations 0 1000000
    pan_allocations 0 1000000
    draw_calls 1 10000
    triangles 100 10000000
    memory_over_bare_mb 0 100000)
while(ranges)
  list(POP_FRONT ranges key least most)
  string(JSON value ERROR_VARIABLE error GET "${last}" ${key})
  if(error OR NOT value MATCHES "^[0-9.e+-]+$")
    message(FATAL_ERROR "The last line has no figure for ${key}: ${last}")
  endif()
  if(value LESS least OR value GREATER most)
    message(FATAL_ERROR "${key} is ${value}, outside ${least} to ${most}: ${last}")
  endif()
endwhile()
